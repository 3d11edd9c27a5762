// Records that are file formats are laid down field by field, little-endian, at fixed offsets, whatever
// the compiler makes of the struct in memory. Each such record describes its layout once, as a template
// that names every field with its offset:
//
//   template <class Layout, class Record> void VisitSettingsImage(Layout& layout, Record& r) {
//     layout.Field(0, r.formatVersion);
//     layout.Field(4, r.playerNames);
//   }
//
// and the three layouts below use that one description to write the record into its byte image, to read
// it back, and (in tests) to check that the fields tile the image without gap or overlap.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "frame/geometry.h"

namespace record_layout {

template <class T>
constexpr std::size_t LaidSize() {
  if constexpr (std::is_array_v<T>) {
    return std::extent_v<T> * LaidSize<std::remove_extent_t<T>>();
  } else if constexpr (std::is_same_v<T, RectRecord>) {
    return 16;
  } else {
    static_assert(std::is_integral_v<T>, "a laid-out field is an integer, a text, a rectangle or an array");
    return sizeof(T);
  }
}

}  // namespace record_layout

// Writes the fields into an image. A field that would not fit is skipped and remembered in `overflow`.
class LayoutWriter {
 public:
  LayoutWriter(std::uint8_t* image, std::size_t size) : image_(image), size_(size) {}

  template <class T>
  void Field(std::size_t offset, const T& value) {
    if (offset + record_layout::LaidSize<T>() > size_) {
      overflow = true;
      return;
    }
    Put(offset, value);
  }

  bool overflow = false;

 private:
  template <class T>
  void Put(std::size_t offset, const T& value) {
    if constexpr (std::is_array_v<T>) {
      constexpr std::size_t step = record_layout::LaidSize<std::remove_extent_t<T>>();
      for (std::size_t i = 0; i < std::extent_v<T>; ++i) Put(offset + i * step, value[i]);
    } else if constexpr (std::is_same_v<T, RectRecord>) {
      Put(offset, value.left);
      Put(offset + 4, value.top);
      Put(offset + 8, value.right);
      Put(offset + 12, value.bottom);
    } else if constexpr (std::endian::native == std::endian::little) {
      // The image's byte order is the machine's own: the field is one copy, not a byte loop.
      std::memcpy(image_ + offset, &value, sizeof(T));
    } else {
      auto bits = static_cast<std::make_unsigned_t<T>>(value);
      for (std::size_t i = 0; i < sizeof(T); ++i)
        image_[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
  }

  std::uint8_t* image_;
  std::size_t size_;
};

// Reads the fields back from an image. A field that would not fit keeps its value and sets `overflow`.
class LayoutReader {
 public:
  LayoutReader(const std::uint8_t* image, std::size_t size) : image_(image), size_(size) {}

  template <class T>
  void Field(std::size_t offset, T& value) {
    if (offset + record_layout::LaidSize<T>() > size_) {
      overflow = true;
      return;
    }
    Get(offset, value);
  }

  bool overflow = false;

 private:
  template <class T>
  void Get(std::size_t offset, T& value) {
    if constexpr (std::is_array_v<T>) {
      constexpr std::size_t step = record_layout::LaidSize<std::remove_extent_t<T>>();
      for (std::size_t i = 0; i < std::extent_v<T>; ++i) Get(offset + i * step, value[i]);
    } else if constexpr (std::is_same_v<T, RectRecord>) {
      Get(offset, value.left);
      Get(offset + 4, value.top);
      Get(offset + 8, value.right);
      Get(offset + 12, value.bottom);
    } else if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(&value, image_ + offset, sizeof(T));
    } else {
      std::make_unsigned_t<T> bits = 0;
      for (std::size_t i = 0; i < sizeof(T); ++i)
        bits = static_cast<std::make_unsigned_t<T>>(
            bits | (static_cast<std::make_unsigned_t<T>>(image_[offset + i]) << (8 * i)));
      value = static_cast<T>(bits);
    }
  }

  const std::uint8_t* image_;
  std::size_t size_;
};

// Counts how often each byte of the image is claimed by a field: a sound layout claims every byte once.
class LayoutCoverage {
 public:
  explicit LayoutCoverage(std::size_t size) : claims_(size, 0) {}

  template <class T>
  void Field(std::size_t offset, const T&) {
    const std::size_t width = record_layout::LaidSize<T>();
    for (std::size_t i = offset; i < offset + width; ++i) {
      if (i < claims_.size()) {
        ++claims_[i];
      } else {
        overflow = true;
      }
    }
  }

  // The first byte claimed never or more than once; the image size when every byte is claimed once.
  std::size_t FirstFault() const {
    for (std::size_t i = 0; i < claims_.size(); ++i)
      if (claims_[i] != 1) return i;
    return claims_.size();
  }

  bool overflow = false;

 private:
  std::vector<int> claims_;
};
