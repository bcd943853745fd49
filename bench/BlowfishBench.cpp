// Throughput of the plug-in's Blowfish cipher on 1 MiB in the word form
// (pairs of 32-bit words enciphered in place, block after block), beside the
// same work done by OpenSSL's Blowfish when the benchmark is built with it
// (ZZ_BENCH_OPENSSL). OpenSSL serves only as the yardstick here; the product
// never links it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "ZendrelBlowfish.h"

#if defined(ZZ_BENCH_OPENSSL) && ZZ_BENCH_OPENSSL
// OpenSSL 3 offers Blowfish only through its deprecated low-level calls.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/blowfish.h>
#endif

namespace {

constexpr size_t kBytes = 1 << 20;
constexpr size_t kWords = kBytes / 4;

// 54 ASCII characters, the key length the plug-in uses.
const std::string kKey = "The quick brown fox jumps over the lazy dog, 0123456789";

std::vector<uint32> MakeWords() {
  std::vector<uint32> words(kWords);
  std::mt19937 rng(1);
  for (uint32& w : words) w = uint32(rng());
  return words;
}

void BM_ZendrelBlowfishEncrypt(benchmark::State& state) {
  BLOWFISH_CTX ctx;
  Blowfish_Init(&ctx, reinterpret_cast<const unsigned char*>(kKey.data()), int32(kKey.size()));
  std::vector<uint32> words = MakeWords();
  for (auto _ : state) {
    for (size_t k = 0; k < kWords; k += 2) Blowfish_Encrypt(&ctx, &words[k], &words[k + 1]);
    benchmark::DoNotOptimize(words.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kBytes));
}
BENCHMARK(BM_ZendrelBlowfishEncrypt);

void BM_ZendrelBlowfishDecrypt(benchmark::State& state) {
  BLOWFISH_CTX ctx;
  Blowfish_Init(&ctx, reinterpret_cast<const unsigned char*>(kKey.data()), int32(kKey.size()));
  std::vector<uint32> words = MakeWords();
  for (auto _ : state) {
    for (size_t k = 0; k < kWords; k += 2) Blowfish_Decrypt(&ctx, &words[k], &words[k + 1]);
    benchmark::DoNotOptimize(words.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kBytes));
}
BENCHMARK(BM_ZendrelBlowfishDecrypt);

#if defined(ZZ_BENCH_OPENSSL) && ZZ_BENCH_OPENSSL

static_assert(sizeof(BF_LONG) == sizeof(uint32), "OpenSSL's Blowfish word is 32 bits here");

void BM_OpenSSLBlowfishEncrypt(benchmark::State& state) {
  BF_KEY key;
  BF_set_key(&key, int(kKey.size()), reinterpret_cast<const unsigned char*>(kKey.data()));
  std::vector<uint32> words = MakeWords();
  for (auto _ : state) {
    for (size_t k = 0; k < kWords; k += 2) BF_encrypt(reinterpret_cast<BF_LONG*>(&words[k]), &key);
    benchmark::DoNotOptimize(words.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kBytes));
}
BENCHMARK(BM_OpenSSLBlowfishEncrypt);

void BM_OpenSSLBlowfishDecrypt(benchmark::State& state) {
  BF_KEY key;
  BF_set_key(&key, int(kKey.size()), reinterpret_cast<const unsigned char*>(kKey.data()));
  std::vector<uint32> words = MakeWords();
  for (auto _ : state) {
    for (size_t k = 0; k < kWords; k += 2) BF_decrypt(reinterpret_cast<BF_LONG*>(&words[k]), &key);
    benchmark::DoNotOptimize(words.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kBytes));
}
BENCHMARK(BM_OpenSSLBlowfishDecrypt);

// Both ciphers must agree, or the comparison means nothing.
bool SameAsOpenSSL() {
  BLOWFISH_CTX ctx;
  Blowfish_Init(&ctx, reinterpret_cast<const unsigned char*>(kKey.data()), int32(kKey.size()));
  BF_KEY key;
  BF_set_key(&key, int(kKey.size()), reinterpret_cast<const unsigned char*>(kKey.data()));
  uint32 a[2] = {0x01234567u, 0x89ABCDEFu};
  BF_LONG b[2] = {a[0], a[1]};
  Blowfish_Encrypt(&ctx, &a[0], &a[1]);
  BF_encrypt(b, &key);
  return a[0] == b[0] && a[1] == b[1];
}

#endif

}  // namespace

int main(int argc, char** argv) {
#if defined(ZZ_BENCH_OPENSSL) && ZZ_BENCH_OPENSSL
  if (!SameAsOpenSSL()) {
    std::fprintf(stderr, "Blowfish disagrees with OpenSSL's; the comparison is void\n");
    return 1;
  }
#endif
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
