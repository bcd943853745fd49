#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "objects/ObjectPool.h"

namespace {

struct Block {
  unsigned char* at;
  size_t size;
  unsigned char fill;
};

// Every block is max-aligned, holds what was written to it while the others
// are written and freed around it, and a freed block may be handed out
// again; sizes on both sides of each class edge and beyond the largest
// class, and more blocks of one size than one slab holds.
TEST(ObjectPool, BlocksAreAlignedSeparateAndReusable) {
  ObjectPool& pool = ObjectPool::Get();
  const size_t kSizes[] = {0, 1, 15, 16, 17, 72, 511, 512, 513, 4096, 100000};
  std::vector<Block> blocks;
  unsigned char fill = 1;
  for (int round = 0; round < 3; ++round) {
    for (size_t size : kSizes) {
      const int count = size == 72 ? 3000 : 20;  // 3000 x 80 bytes: several slabs
      for (int i = 0; i < count; ++i) {
        auto* at = static_cast<unsigned char*>(pool.Allocate(size));
        ASSERT_NE(at, nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(at) % alignof(std::max_align_t), 0u) << size;
        std::memset(at, fill, size);
        blocks.push_back(Block{at, size, fill});
        fill = static_cast<unsigned char>(fill % 250 + 1);
      }
    }
    // Every other block goes back; the next round takes blocks again.
    std::vector<Block> kept;
    for (size_t i = 0; i < blocks.size(); ++i) {
      const Block& b = blocks[i];
      for (size_t k = 0; k < b.size; ++k)
        if (b.at[k] != b.fill) {
          ADD_FAILURE() << "block of " << b.size << " bytes overwritten at " << k;
          break;
        }
      if (i % 2)
        pool.Free(b.at, b.size);
      else
        kept.push_back(b);
    }
    blocks.swap(kept);
  }
  for (const Block& b : blocks) pool.Free(b.at, b.size);
  pool.Free(nullptr, 16);  // nothing to give back
}

}  // namespace
