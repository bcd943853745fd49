#include "ObjectPool.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = true;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::align_val_t kBlockAlign{alignof(std::max_align_t)};

}  // namespace

ObjectPool& ObjectPool::Get() {
  // Never destroyed: objects may be released after every static is gone.
  static ObjectPool* pool = new ObjectPool();
  return *pool;
}

void* ObjectPool::Allocate(size_t size) {
  if (size == 0) size = 1;
  const size_t grains = (size + kGrain - 1) / kGrain;
  if (!kPooled || grains > kClasses) return ::operator new(size, kBlockAlign);
  SizeClass& c = fClasses[grains - 1];
  if (FreeBlock* block = c.free) {
    c.free = block->next;
    if (!c.free) c.last = nullptr;
    return block;
  }
  const size_t bytes = grains * kGrain;
  if (size_t(c.end - c.next) < bytes) {
    // The rest of the old slab (less than one block) stays unused.
    c.next = static_cast<char*>(::operator new(kSlabBytes, kBlockAlign));
    c.end = c.next + kSlabBytes;
  }
  void* block = c.next;
  c.next += bytes;
  return block;
}

void ObjectPool::Free(void* block, size_t size) {
  if (!block) return;
  if (size == 0) size = 1;
  const size_t grains = (size + kGrain - 1) / kGrain;
  if (!kPooled || grains > kClasses) {
    ::operator delete(block, kBlockAlign);
    return;
  }
  SizeClass& c = fClasses[grains - 1];
  FreeBlock* freed = static_cast<FreeBlock*>(block);
  freed->next = nullptr;
  if (c.last)
    c.last->next = freed;
  else
    c.free = freed;
  c.last = freed;
}
