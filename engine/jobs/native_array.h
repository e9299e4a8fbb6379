#pragma once

#include <atomic>
#include <memory>
#include <span>
#include <string>

#include "engine/core/errors.h"

namespace Engine {

/// A fixed-length buffer that jobs share with the code that made it. Copies are handles to the same
/// elements (a job copied into a schedule writes where its maker reads). Elements are separate
/// objects, so a job may write different indices from different threads (`bool` included: there is
/// no bit packing). `Dispose` releases the elements for every handle; a disposed or never made
/// array reads as not created and refuses element access with InvalidOperationError.
template <class T>
class NativeArray {
 public:
  NativeArray() = default;
  /// `length` value-initialised (zero-filled) elements. A negative length throws ArgumentOutOfRangeError.
  explicit NativeArray(int length) : _buffer(std::make_shared<Buffer>(Checked(length))) {}

  bool IsCreated() const { return _buffer != nullptr && !_buffer->Disposed.load(std::memory_order_relaxed); }
  /// 0 when not created.
  int Length() const { return IsCreated() ? _buffer->Length : 0; }

  /// The element at index; throws ArgumentOutOfRangeError outside [0, Length).
  T& operator[](int index) const {
    if (!IsCreated()) [[unlikely]]
      throw InvalidOperationError("The native array is not created or was disposed.");
    if (index < 0 || index >= _buffer->Length) [[unlikely]] {
      throw ArgumentOutOfRangeError("Index " + std::to_string(index) + " is outside the native array of length " +
                                    std::to_string(_buffer->Length) + ".");
    }
    return _buffer->Elements[static_cast<std::size_t>(index)];
  }

  /// The elements (empty when not created); valid until the array is disposed.
  std::span<T> AsSpan() const {
    if (!IsCreated()) return {};
    return {_buffer->Elements.get(), static_cast<std::size_t>(_buffer->Length)};
  }

  /// Releases the elements for every handle. The memory itself goes with the last handle, so a job
  /// still holding one fails cleanly instead of touching freed memory. Disposing twice does nothing.
  void Dispose() {
    if (_buffer != nullptr) _buffer->Disposed.store(true, std::memory_order_relaxed);
    _buffer.reset();
  }

 private:
  struct Buffer {
    explicit Buffer(int length) : Elements(std::make_unique<T[]>(static_cast<std::size_t>(length))), Length(length) {}
    std::unique_ptr<T[]> Elements;
    int Length;
    std::atomic<bool> Disposed{false};
  };

  static int Checked(int length) {
    if (length < 0) throw ArgumentOutOfRangeError("A native array cannot have a negative length.");
    return length;
  }

  std::shared_ptr<Buffer> _buffer;
};

}  // namespace Engine
