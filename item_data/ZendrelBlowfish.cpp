#include "ZendrelBlowfish.h"

#include <cstring>

namespace {

#include "ZendrelBlowfishTables.inc"

constexpr int kRounds = 16;

// The round function: the four bytes of x, high byte first, select one word
// from each S-box.
inline uint32 F(const BLOWFISH_CTX* ctx, uint32 x) {
  const uint32 a = ctx->S[0][x >> 24];
  const uint32 b = ctx->S[1][(x >> 16) & 0xFF];
  const uint32 c = ctx->S[2][(x >> 8) & 0xFF];
  const uint32 d = ctx->S[3][x & 0xFF];
  return ((a + b) ^ c) + d;
}

}  // namespace

// The rounds are written out two at a time so that the halves never have to
// be swapped; the compiler keeps both in registers.
void Blowfish_Encrypt(const BLOWFISH_CTX* ctx, uint32* xl, uint32* xr) {
  uint32 l = *xl;
  uint32 r = *xr;
  const uint32* p = ctx->P;
  for (int i = 0; i < kRounds; i += 2) {
    l ^= p[i];
    r ^= F(ctx, l);
    r ^= p[i + 1];
    l ^= F(ctx, r);
  }
  l ^= p[kRounds];
  r ^= p[kRounds + 1];
  // The last round leaves the halves crossed.
  *xl = r;
  *xr = l;
}

void Blowfish_Decrypt(const BLOWFISH_CTX* ctx, uint32* xl, uint32* xr) {
  uint32 l = *xl;
  uint32 r = *xr;
  const uint32* p = ctx->P;
  for (int i = kRounds + 1; i > 1; i -= 2) {
    l ^= p[i];
    r ^= F(ctx, l);
    r ^= p[i - 1];
    l ^= F(ctx, r);
  }
  l ^= p[1];
  r ^= p[0];
  *xl = r;
  *xr = l;
}

void Blowfish_Init(BLOWFISH_CTX* ctx, const unsigned char* key, int32 keyLen) {
  std::memcpy(ctx->P, kBlowfishInitialP, sizeof ctx->P);
  std::memcpy(ctx->S, kBlowfishInitialS, sizeof ctx->S);

  // XOR the key, taken as a cycling stream of bytes, into the P words four
  // bytes at a time, the first byte in the high bits.
  if (key != nil && keyLen > 0) {
    int32 k = 0;
    for (int i = 0; i < kRounds + 2; ++i) {
      uint32 data = 0;
      for (int j = 0; j < 4; ++j) {
        data = (data << 8) | key[k];
        if (++k >= keyLen) k = 0;
      }
      ctx->P[i] ^= data;
    }
  }

  // Replace P and then the S-boxes, in order, by the successive encipherings
  // of an all-zero block under the tables as they stand.
  uint32 l = 0;
  uint32 r = 0;
  for (int i = 0; i < kRounds + 2; i += 2) {
    Blowfish_Encrypt(ctx, &l, &r);
    ctx->P[i] = l;
    ctx->P[i + 1] = r;
  }
  for (int box = 0; box < 4; ++box) {
    for (int j = 0; j < 256; j += 2) {
      Blowfish_Encrypt(ctx, &l, &r);
      ctx->S[box][j] = l;
      ctx->S[box][j + 1] = r;
    }
  }
}
