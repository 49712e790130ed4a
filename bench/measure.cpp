/*
 * Does the timing and the growth checks for the benchmarks and prints one table row for each.
 * Compare runs two functions for a fixed number of rounds and holds the ratio of their median
 * times against a target. WatchGrowth counts heap bytes and open handles before and after many
 * calls, once warm-up calls have let one-time allocations happen. A missed target shows in the row
 * but does not stop the run.
 */
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>

#include "bench.h"

namespace vrl::bench {
namespace {

// Odd, so that the median is a true middle: index 40 of the sorted times, with 40 on either side.
constexpr int kRounds = 81;
constexpr int kWarmUpCalls = 100;

double Milliseconds(const TWork& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy to sort, so the caller's list keeps its order. The list must not be empty.
double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

struct TUsage {
  long long HeapBytes = 0;
  int Handles = 0;
};

TUsage MeasureUsage() {
  Sleep(200);  // For threads that are still ending.
  TUsage usage;
  std::array<HANDLE, 64> heaps{};
  const DWORD heapCount = GetProcessHeaps(heaps.size(), heaps.data());
  for (DWORD i = 0; i < heapCount; ++i) {
    // Keeps other threads from changing the heap during the walk. A zeroed entry starts HeapWalk
    // at the beginning, and it returns false after the last block.
    HeapLock(heaps.at(i));
    for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heaps[i], &entry);) {
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) usage.HeapBytes += entry.cbData;
    }
    HeapUnlock(heaps[i]);
  }
  // Wine has no count of handles, but they are small multiples of 4.
  for (uintptr_t value = 4; value < 0x10000; value += 4) {
    // The call succeeds only for an open handle, so adding its result counts them. Handles from
    // 0x10000 up are not looked at.
    DWORD flags = 0;
    usage.Handles += GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags);
  }
  return usage;
}

const char* Verdict(bool met) { return met ? "met" : "MISSED"; }

}  // namespace

void Compare(const std::string& name, double target, const TWork& ours, const TWork& theirs,
             const TWork& tidy) {
  std::vector<double> ourTimes;
  std::vector<double> theirTimes;
  for (int round = 0; round < kRounds; ++round) {
    // The sides take turns at going first, so that work a driver does on every other frame falls on both.
    if (round % 2 == 0) ourTimes.push_back(Milliseconds(ours));
    theirTimes.push_back(Milliseconds(theirs));
    if (round % 2 == 1) ourTimes.push_back(Milliseconds(ours));
    tidy();
  }
  // Above 1 means that ours is slower: 11 ms against 10 ms is 1.10, which meets a target of 1.15.
  const double ratio = Median(ourTimes) / Median(theirTimes);
  std::printf("| %-44s | %8.2f ms | %8.2f ms | %7.2fx | %6.2fx | %-6s |\n", name.c_str(), Median(ourTimes),
              Median(theirTimes), ratio, target, Verdict(ratio <= target));
  std::fflush(stdout);
}

void WatchGrowth(const std::string& name, int calls, int bytesAllowedEach, const TWork& work) {
  for (int call = 0; call < kWarmUpCalls; ++call) work();
  const TUsage before = MeasureUsage();
  for (int call = 0; call < calls; ++call) work();
  const TUsage after = MeasureUsage();
  const long long bytes = after.HeapBytes - before.HeapBytes;
  const int handles = after.Handles - before.Handles;
  // The division drops fractions: 4,999 bytes over 5,000 calls count as 0 each. Handles get no
  // such allowance, and a single extra one misses.
  std::printf("| %-44s | %+9lld B | %+3d handles | %6lld B | %5d B | %-6s |\n", name.c_str(), bytes, handles,
              bytes / calls, bytesAllowedEach, Verdict(bytes / calls <= bytesAllowedEach && handles <= 0));
  std::fflush(stdout);
}

}  // namespace vrl::bench
