#include "ObjectPool.h"

namespace {

// Under address sanitizing every block comes from the C++ heap, so that the
// sanitizer sees each object's life (gcc and clang say so differently).
#if defined(__SANITIZE_ADDRESS__)
#define ZZ_POOL_ADDRESS_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZZ_POOL_ADDRESS_SANITIZED 1
#endif
#endif
#ifdef ZZ_POOL_ADDRESS_SANITIZED
constexpr bool kPooled = false;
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

ObjectPool::SizeClass* ObjectPool::ClassFor(size_t size) {
  const size_t grains = (size == 0 ? 1 : (size + kGrain - 1) / kGrain);
  return kPooled && grains <= kClasses ? &fClasses[grains - 1] : nullptr;
}

void* ObjectPool::Allocate(size_t size) {
  SizeClass* c = ClassFor(size);
  if (!c) return ::operator new(size == 0 ? 1 : size, kBlockAlign);
  if (FreeBlock* block = c->free) {
    c->free = block->next;
    if (!c->free) c->last = nullptr;
    return block;
  }
  const size_t bytes = size_t(c - fClasses + 1) * kGrain;
  if (size_t(c->end - c->next) < bytes) {
    // The rest of the old slab (less than one block) stays unused.
    c->next = static_cast<char*>(::operator new(kSlabBytes, kBlockAlign));
    c->end = c->next + kSlabBytes;
  }
  void* block = c->next;
  c->next += bytes;
  return block;
}

void ObjectPool::Free(void* block, size_t size) {
  if (!block) return;
  SizeClass* c = ClassFor(size);
  if (!c) {
    ::operator delete(block, kBlockAlign);
    return;
  }
  FreeBlock* freed = static_cast<FreeBlock*>(block);
  freed->next = nullptr;
  if (c->last)
    c->last->next = freed;
  else
    c->free = freed;
  c->last = freed;
}
