// Typed access to the lists in which the framework keeps pointers to its own records. A list that could not
// be allocated is NULL and counts as empty.
#pragma once

#include <new>
#include <utility>

#include "vrl/list.h"

namespace vrl {

inline uint32_t CountRecords(IList* list) { return list ? list->GetCount() : 0; }

template <class Record>
Record& RecordAt(IList* list, uint32_t index) {
  return *static_cast<Record*>(list->GetPointer(index));
}

/// Moves the value into a new record at the end of the list. Throws std::bad_alloc if it cannot be added.
template <class Record>
Record& AppendRecord(IList* list, Record value) {
  if (!list) throw std::bad_alloc();
  const uint32_t before = list->GetCount();
  auto* record = new Record(std::move(value));
  list->Add(record);
  if (list->GetCount() > before) return *record;
  delete record;
  throw std::bad_alloc();
}

}  // namespace vrl
