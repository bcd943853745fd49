// ObjectPool: the memory of the object model's small blocks (bosses, their
// implementations and slot tables). Blocks of one size class are cut from
// shared slabs, so the objects of consecutive page items or queued events sit
// next to each other, and a freed block is simply kept for the next object of
// its size; a block larger than the largest class comes from the C++ heap.
//
// Slabs are never given back: the pool lives for the whole process and is
// never destroyed, so an object released from a static destructor (a host
// torn down without shutting down) still finds it. Blocks are 16-byte
// aligned (max_align_t). Builds with address sanitizing take every block
// from the C++ heap, so that the sanitizer still sees each object's life.
//
// Not thread-safe, like the object model it serves.
#pragma once

#include <cstddef>
#include <new>

class ObjectPool {
 public:
  static ObjectPool& Get();

  // A block of at least `size` bytes (at least 1), max-aligned; throws
  // std::bad_alloc when there is no memory.
  void* Allocate(size_t size);
  // Gives back a block from Allocate with the same `size`.
  void Free(void* block, size_t size);

  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

 private:
  static constexpr size_t kGrain = 16;
  static constexpr size_t kClasses = 32;  // blocks up to 512 bytes
  static constexpr size_t kSlabBytes = 64 * 1024;

  struct FreeBlock {
    FreeBlock* next;
  };
  struct SizeClass {
    FreeBlock* free = nullptr;
    FreeBlock* last = nullptr;
    char* next = nullptr;  // the unused rest of the class's newest slab
    char* end = nullptr;
  };

  // The class of blocks of `size` bytes, or nullptr for a block the C++
  // heap serves.
  SizeClass* ClassFor(size_t size);

  ObjectPool() = default;
  ~ObjectPool() = default;

  SizeClass fClasses[kClasses];
};

// A standard allocator over the pool, for the object model's small tables.
template <class T>
class ObjectPoolAllocator {
 public:
  using value_type = T;
  ObjectPoolAllocator() = default;
  template <class U>
  ObjectPoolAllocator(const ObjectPoolAllocator<U>&) {}
  T* allocate(size_t n) {
    if (n > size_t(-1) / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(ObjectPool::Get().Allocate(n * sizeof(T)));
  }
  void deallocate(T* p, size_t n) { ObjectPool::Get().Free(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const ObjectPoolAllocator<U>&) const {
    return true;
  }
  template <class U>
  bool operator!=(const ObjectPoolAllocator<U>&) const {
    return false;
  }
};
