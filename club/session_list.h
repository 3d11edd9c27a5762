// The session's lists: each one piece of memory of fixed-size records that grows and shrinks by whole
// records. The memory comes from the frame's services (zero-filled, growth too), not from the block table:
// a league of 50 keeps tens of thousands of rows, far more than the table's slots, and a failed growth is
// an answer (false, the list unchanged) that tests can provoke.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

#include "frame/services.h"

template <class T>
class SessionList {
  static_assert(std::is_trivially_copyable_v<T>, "session records are plain records, copied whole");

 public:
  SessionList() = default;
  ~SessionList() { Free(); }
  SessionList(const SessionList&) = delete;
  SessionList& operator=(const SessionList&) = delete;
  SessionList(SessionList&& other) noexcept { Swap(other); }
  SessionList& operator=(SessionList&& other) noexcept {
    if (this != &other) {
      Free();
      Swap(other);
    }
    return *this;
  }

  int Count() const { return count_; }
  bool Empty() const { return count_ == 0; }
  // A list that was made (it may hold no record); a list never made or freed is missing.
  bool Exists() const { return exists_; }
  T& operator[](int i) { return data_[i]; }
  const T& operator[](int i) const { return data_[i]; }
  T* begin() { return data_; }
  T* end() { return data_ + count_; }
  const T* begin() const { return data_; }
  const T* end() const { return data_ + count_; }

  // An empty list that exists.
  void MakeEmpty() {
    count_ = 0;
    exists_ = true;
  }
  // Room for `count` records, new ones zeroed; false (nothing changed) when there is no memory.
  bool Resize(int count) {
    if (count < 0) return false;
    if (count > capacity_ && !Reserve(Grown(count))) return false;
    if (count > count_) std::memset(static_cast<void*>(data_ + count_), 0, sizeof(T) * (count - count_));
    count_ = count;
    exists_ = true;
    return true;
  }
  bool Append(const T& record) {
    if (count_ == capacity_ && !Reserve(Grown(count_ + 1))) return false;
    data_[count_++] = record;
    exists_ = true;
    return true;
  }
  void RemoveAt(int i) {
    if (i < 0 || i >= count_) return;
    std::memmove(static_cast<void*>(data_ + i), data_ + i + 1, sizeof(T) * (count_ - i - 1));
    --count_;
  }
  void Free() {
    if (data_ != nullptr) Services().FreeMemory(data_);
    data_ = nullptr;
    count_ = capacity_ = 0;
    exists_ = false;
  }
  void Swap(SessionList& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(count_, other.count_);
    std::swap(capacity_, other.capacity_);
    std::swap(exists_, other.exists_);
  }

 private:
  static int Grown(int wanted) { return wanted < 8 ? 8 : wanted + wanted / 2; }
  bool Reserve(int capacity) {
    void* memory = data_ == nullptr ? Services().AllocateMemory(sizeof(T) * capacity)
                                    : Services().ResizeMemory(data_, sizeof(T) * capacity);
    if (memory == nullptr) return false;
    data_ = static_cast<T*>(memory);
    capacity_ = capacity;
    return true;
  }

  T* data_ = nullptr;
  int count_ = 0;
  int capacity_ = 0;
  bool exists_ = false;
};
