/*
 * Makes PNG and JPEG files in memory together with the picture a reader should get from them. The
 * PNG maker invents samples, stores them as row bytes and works out their meaning separately, so a
 * decoder is checked against values that never passed through one. The JPEG maker starts from
 * smooth ramps and encodes those. Another function rewrites the size in a finished file while
 * leaving its image data alone.
 */
#include <array>
#include <bit>
#include <cstdio>
#include <random>

// jpeglib.h needs FILE and size_t to be declared already.
#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include "harness/image_files.h"

namespace vrl::test {
namespace {

using TSamples = std::vector<int>;

TPixel PaletteEntry(int index) {
  // Products above 255 wrap round, but green differs for each index, so no two entries are alike.
  return {uint8_t(index * 7), uint8_t(255 - index), uint8_t(index ^ 0x55), uint8_t(index * 3)};
}

/// What the samples of one pixel mean. Where a colour is marked transparent, it is the one of all zeros.
TPixel Meaning(const TPNGFormat& format, const TSamples& samples) {
  if (format.ColorType == PNG_COLOR_TYPE_PALETTE) {
    TPixel entry = PaletteEntry(samples[0]);
    if (!format.Transparency) entry.a = 255;
    return entry;
  }
  const auto level = [&](size_t channel) {
    // Sixteen-bit samples keep their high byte. Smaller ones are stretched to the full range: at
    // depth 2, a 2 becomes 2 * 255 / 3 = 170.
    return uint8_t(format.Depth == 16 ? samples[channel] >> 8
                                      : samples[channel] * 255 / ((1 << format.Depth) - 1));
  };
  // With a step of 0, a grey image reads its one level three times.
  const size_t step = format.ColorType & PNG_COLOR_MASK_COLOR ? 1 : 0;
  TPixel pixel{level(0), level(step), level(2 * step), 255};
  if (format.ColorType & PNG_COLOR_MASK_ALPHA) pixel.a = level(samples.size() - 1);
  // Compares the samples before they are reduced, so a 16-bit grey of 0x0012 is black but stays
  // opaque.
  if (format.Transparency && samples == TSamples(samples.size(), 0)) pixel.a = 0;
  return pixel;
}

void SetPaletteAndTransparency(png_structp writer, png_infop info, const TPNGFormat& format) {
  std::vector<png_color> colors;
  std::vector<png_byte> alphas;
  for (int i = 0; format.ColorType == PNG_COLOR_TYPE_PALETTE && i < 1 << format.Depth; ++i) {
    const TPixel entry = PaletteEntry(i);
    colors.push_back({entry.r, entry.g, entry.b});
    alphas.push_back(entry.a);
  }
  if (!colors.empty()) png_set_PLTE(writer, info, colors.data(), colors.size());
  png_color_16 zeros{};
  // The alphas serve palette images and the zero colour serves grey and RGB ones. The header must
  // be set beforehand, since libpng checks the colour type.
  if (format.Transparency) png_set_tRNS(writer, info, alphas.data(), alphas.size(), &zeros);
}

void PutBigEndian(std::string& bytes, size_t at, size_t size, uint32_t value) {
  // Writes in place, so the bytes must exist already. The size may be at most 4; with 2, 0x0140 is
  // stored as 01 40 and higher bits are lost.
  for (size_t i = 0; i < size; ++i) bytes[at + i] = static_cast<char>(value >> 8 * (size - 1 - i));
}

}  // namespace

testing::AssertionResult TImageFile::Matches(const TPicture& actual) const {
  const auto isOpaque = [](TPixel pixel) { return pixel.a == 255; };
  // PNG is lossless and must match exactly. JPEG gets a tolerance of 4, and the sizes are compared
  // before the pixels.
  const bool matches = IsPNG() ? actual == Expected
                               : actual.Width == Expected.Width && actual.Height == Expected.Height &&
                                     actual.DistanceTo(Expected) <= 4 &&
                                     std::ranges::all_of(actual.Pixels, isOpaque);
  return testing::AssertionResult(matches) << Name << " gave " << actual << "\nfor " << Expected;
}

TImageFile MakePNG(TPNGFormat format, int width, int height) {
  TImageFile file;
  file.Name = (testing::Message() << format.ColorType << '-' << format.Depth << '-' << format.Interlaced
                                  << '-' << format.Transparency << ".png")
                  .GetString();
  png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(writer);
  const auto append = [](png_structp png, png_bytep data, size_t size) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(data, data + size);
  };
  png_set_write_fn(writer, &file.Bytes, append, [](png_structp) {});
  png_set_IHDR(writer, info, width, height, format.Depth, format.ColorType, format.Interlaced, 0, 0);
  SetPaletteAndTransparency(writer, info, format);

  // The fixed seed gives the same file on each run.
  std::mt19937 random(1);
  std::vector<std::vector<png_byte>> rows(height);
  file.Expected = TPicture::Make(width, height, [&](int x, int y) {
    TSamples samples(png_get_channels(writer, info));
    for (int& sample : samples) {
      // The diagonal is all zeros so that the colour marked transparent is sure to occur.
      sample = x == y ? 0 : random() % (1 << format.Depth);
      // PNG stores the high byte first. The push after this one keeps only the low byte. Samples
      // are appended, so x must rise within each row.
      if (format.Depth == 16) rows[y].push_back(sample >> 8);
      rows[y].push_back(sample);
    }
    return Meaning(format, samples);
  });
  std::vector<png_bytep> rowPointers;
  // Taken only now, because appending to a row can move its data.
  for (auto& row : rows) rowPointers.push_back(row.data());
  png_set_rows(writer, info, rowPointers.data());
  // Rows hold one sample in each byte even at depths below 8, and the packing transform squeezes
  // them together.
  png_write_png(writer, info, PNG_TRANSFORM_PACKING, nullptr);
  png_destroy_write_struct(&writer, &info);
  return file;
}

TImageFile MakeJPEG(TJPEGFormat format, int width, int height) {
  const bool grey = format == TJPEGFormat::kGrey;
  const bool cmyk = format == TJPEGFormat::kCMYK;
  TImageFile file;
  file.Name = std::to_string(static_cast<int>(format)) + ".jpg";
  file.Expected = TPicture::Make(width, height, [&](int x, int y) {
    const auto across = uint8_t(250 * x / width);
    return grey ? TPixel{across, across, across, 255} : TPixel{across, uint8_t(250 * y / height), 60, 255};
  });

  jpeg_compress_struct encoder{};
  jpeg_error_mgr errors{};
  // The error handler must be in place before the encoder is created, since creation can already
  // report errors.
  encoder.err = jpeg_std_error(&errors);
  jpeg_create_compress(&encoder);
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  // With a null buffer, the library allocates one with malloc and enlarges it as needed. The
  // pointer and size are final only after jpeg_finish_compress.
  jpeg_mem_dest(&encoder, &bytes, &size);
  encoder.image_width = width;
  encoder.image_height = height;
  encoder.input_components = grey ? 1 : cmyk ? 4 : 3;
  encoder.in_color_space = grey ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : JCS_RGB;
  // Picks its defaults from the input colour space, so that is set first, and it would undo the
  // settings that follow.
  jpeg_set_defaults(&encoder);
  jpeg_set_quality(&encoder, 100, TRUE);
  // By default, colour is stored at half the resolution of brightness. Equal factors keep it at
  // full resolution, so the result stays close to Expected.
  encoder.comp_info[0].h_samp_factor = encoder.comp_info[0].v_samp_factor = 1;
  if (format == TJPEGFormat::kProgressive) jpeg_simple_progression(&encoder);
  jpeg_start_compress(&encoder, TRUE);
  for (int y = 0; y < height; ++y) {
    std::vector<JSAMPLE> row;
    for (int x = 0; x < width; ++x) {
      // For CMYK the pixel's four bytes go in as the four inks, alpha included, so Expected then
      // holds the samples and not the converted colours.
      const auto channels = std::bit_cast<std::array<JSAMPLE, 4>>(file.Expected.At(x, y));
      for (int i = 0; i < encoder.input_components; ++i) row.push_back(channels[i]);
    }
    JSAMPROW pointer = row.data();
    jpeg_write_scanlines(&encoder, &pointer, 1);
  }
  jpeg_finish_compress(&encoder);
  jpeg_destroy_compress(&encoder);
  file.Bytes.assign(bytes, bytes + size);
  std::free(bytes);
  return file;
}

std::vector<TImageFile> EveryImageKind() {
  const std::pair<int, std::vector<int>> kDepths[] = {{PNG_COLOR_TYPE_GRAY, {1, 2, 4, 8, 16}},
                                                      {PNG_COLOR_TYPE_PALETTE, {1, 2, 4, 8}},
                                                      {PNG_COLOR_TYPE_RGB, {8, 16}},
                                                      {PNG_COLOR_TYPE_GRAY_ALPHA, {8, 16}},
                                                      {PNG_COLOR_TYPE_RGB_ALPHA, {8, 16}}};
  std::vector<TImageFile> files = {MakeJPEG(TJPEGFormat::kBaseline), MakeJPEG(TJPEGFormat::kProgressive),
                                   MakeJPEG(TJPEGFormat::kGrey)};
  for (const auto& [type, depths] : kDepths) {
    for (const int depth : depths) {
      for (const bool interlaced : {false, true}) {
        files.push_back(MakePNG({type, depth, interlaced, false}));
        // PNG allows no separate transparency where there is an alpha channel, so those types come
        // in one variant only.
        if (!(type & PNG_COLOR_MASK_ALPHA)) files.push_back(MakePNG({type, depth, interlaced, true}));
      }
    }
  }
  return files;
}

std::string WithSize(const TImageFile& file, uint32_t width, uint32_t height) {
  std::string bytes = file.Bytes;
  if (file.IsPNG()) {
    const size_t header = bytes.find("IHDR");
    PutBigEndian(bytes, header + 4, 4, width);
    PutBigEndian(bytes, header + 8, 4, height);
    // The checksum covers the four letters of the type and 13 bytes of data, and must be computed
    // after both sizes are in, or readers reject the header.
    PutBigEndian(bytes, header + 17, 4, crc32(0, reinterpret_cast<const Bytef*>(&bytes[header]), 17));
  } else {
    // Finds the frame header of a baseline JPEG; a progressive one uses another marker. Height
    // comes before width here, and each has only 16 bits.
    const size_t frame = bytes.find("\xFF\xC0");
    PutBigEndian(bytes, frame + 5, 2, height);
    PutBigEndian(bytes, frame + 7, 2, width);
  }
  return bytes;
}

}  // namespace vrl::test
