// The Blowfish cipher against the published test vectors (both directions),
// the ECB word form over many blocks, the key schedule's edge cases, and the
// initial tables against pi's hexadecimal digits computed independently.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "ZendrelBlowfish.h"

namespace {

#include "ZendrelBlowfishTables.inc"

std::vector<unsigned char> FromHex(const std::string& hex) {
  std::vector<unsigned char> bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(uchar(std::stoul(hex.substr(i, 2), nullptr, 16)));
  return bytes;
}

uint32 Word(const std::vector<unsigned char>& b, size_t at) {
  return (uint32(b[at]) << 24) | (uint32(b[at + 1]) << 16) | (uint32(b[at + 2]) << 8) | uint32(b[at + 3]);
}

struct Vector {
  std::vector<unsigned char> key;
  std::string plain;   // 16 hex digits
  std::string cipher;  // 16 hex digits
};

void CheckBothWays(const Vector& v) {
  BLOWFISH_CTX ctx;
  Blowfish_Init(&ctx, v.key.data(), int32(v.key.size()));
  const std::vector<unsigned char> p = FromHex(v.plain);
  const std::vector<unsigned char> c = FromHex(v.cipher);
  uint32 l = Word(p, 0);
  uint32 r = Word(p, 4);
  Blowfish_Encrypt(&ctx, &l, &r);
  EXPECT_EQ(l, Word(c, 0));
  EXPECT_EQ(r, Word(c, 4));
  l = Word(c, 0);
  r = Word(c, 4);
  Blowfish_Decrypt(&ctx, &l, &r);
  EXPECT_EQ(l, Word(p, 0));
  EXPECT_EQ(r, Word(p, 4));
}

// Eric Young's ECB vectors: key, plaintext, ciphertext.
TEST(Blowfish, EcbVectors) {
  const char* table[][3] = {
      {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
      {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
      {"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
      {"1111111111111111", "1111111111111111", "2466DD878B963C9D"},
      {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
      {"1111111111111111", "0123456789ABCDEF", "7D0CC630AFDA1EC7"},
      {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
      {"7CA110454A1A6E57", "01A1D6D039776742", "59C68245EB05282B"},
      {"0131D9619DC1376E", "5CD54CA83DEF57DA", "B1B8CC0B250F09A0"},
      {"0101010101010101", "0123456789ABCDEF", "FA34EC4847B268B2"},
      {"1F1F1F1F0E0E0E0E", "0123456789ABCDEF", "A790795108EA3CAE"},
      {"E0FEE0FEF1FEF1FE", "0123456789ABCDEF", "C39E072D9FAC631D"},
      {"0000000000000000", "FFFFFFFFFFFFFFFF", "014933E0CDAFF6E4"},
      {"FFFFFFFFFFFFFFFF", "0000000000000000", "F21E9A77B71C49BC"},
      {"0123456789ABCDEF", "0000000000000000", "245946885754369A"},
      {"FEDCBA9876543210", "FFFFFFFFFFFFFFFF", "6B5C5A9C5D9E0A5A"},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(std::string("key ") + row[0] + " plain " + row[1]);
    CheckBothWays({FromHex(row[0]), row[1], row[2]});
  }
}

// Eric Young's variable key length vectors: the first n bytes of one key,
// n = 1 to 24, on the plaintext FEDCBA9876543210.
TEST(Blowfish, VariableKeyLengthVectors) {
  const std::vector<unsigned char> key = FromHex("F0E1D2C3B4A5968778695A4B3C2D1E0F0011223344556677");
  const char* ciphers[] = {"F9AD597C49DB005E", "E91D21C1D961A6D6", "E9C2B70A1BC65CF3", "BE1E639408640F05",
                           "B39E44481BDB1E6E", "9457AA83B1928C0D", "8BB77032F960629D", "E87A244E2CC85E82",
                           "15750E7A4F4EC577", "122BA70B3AB64AE0", "3A833C9AFFC537F6", "9409DA87A90F6BF2",
                           "884F80625060B8B4", "1F85031C19E11968", "79D9373A714CA34F", "93142887EE3BE15C",
                           "03429E838CE2D14B", "A4299E27469FF67B", "AFD5AED1C1BC96A8", "10851C0E3858DA9F",
                           "E6F51ED79B9DB21F", "64A6E14AFD36B46F", "80C7D7D45A5479AD", "05044B62FA52D080"};
  for (size_t n = 1; n <= 24; ++n) {
    SCOPED_TRACE("key length " + std::to_string(n));
    CheckBothWays({std::vector<unsigned char>(key.begin(), key.begin() + long(n)), "FEDCBA9876543210", ciphers[n - 1]});
  }
}

// Schneier's text-key vectors.
TEST(Blowfish, TextKeyVectors) {
  const std::string alphabet = "abcdefghijklmnopqrstuvwxyz";
  // "BLOWFISH" as its ASCII bytes.
  CheckBothWays({std::vector<unsigned char>(alphabet.begin(), alphabet.end()), "424C4F5746495348", "324ED0FEF413A203"});
  const std::string galt = "Who is John Galt?";
  CheckBothWays({std::vector<unsigned char>(galt.begin(), galt.end()), "FEDCBA9876543210", "CC91732B8022F684"});
}

// The word form: an array of words taken two at a time as (left, right)
// blocks, each enciphered on its own.
TEST(Blowfish, EcbWordFormRoundTripsAndKeepsBlocksIndependent) {
  const std::string keyText(54, 'k');
  BLOWFISH_CTX ctx;
  Blowfish_Init(&ctx, reinterpret_cast<const unsigned char*>(keyText.data()), 54);
  std::mt19937 rng(42);
  std::vector<uint32> words(2 * 257);
  for (uint32& w : words) w = uint32(rng());
  words[6] = words[0];  // block 3 repeats block 0
  words[7] = words[1];
  const std::vector<uint32> plain = words;
  for (size_t k = 0; k < words.size(); k += 2) Blowfish_Encrypt(&ctx, &words[k], &words[k + 1]);
  EXPECT_EQ(words[6], words[0]);
  EXPECT_EQ(words[7], words[1]);
  size_t unchanged = 0;
  for (size_t i = 0; i < words.size(); ++i) unchanged += words[i] == plain[i];
  EXPECT_LT(unchanged, 4u);
  for (size_t k = 0; k < words.size(); k += 2) Blowfish_Decrypt(&ctx, &words[k], &words[k + 1]);
  EXPECT_EQ(words, plain);
}

TEST(Blowfish, KeyScheduleUsesAtMostTheFirst72Bytes) {
  std::vector<unsigned char> key(80);
  for (size_t i = 0; i < key.size(); ++i) key[i] = uchar(i * 7 + 1);
  BLOWFISH_CTX a;
  BLOWFISH_CTX b;
  Blowfish_Init(&a, key.data(), 72);
  Blowfish_Init(&b, key.data(), 80);
  EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
  Blowfish_Init(&b, key.data(), 71);
  EXPECT_NE(std::memcmp(&a, &b, sizeof a), 0);
}

TEST(Blowfish, MissingKeyGivesAWellDefinedContext) {
  BLOWFISH_CTX a;
  BLOWFISH_CTX b;
  std::memset(&a, 0x55, sizeof a);
  std::memset(&b, 0xAA, sizeof b);
  const unsigned char byte = 1;
  Blowfish_Init(&a, nil, 8);
  Blowfish_Init(&b, &byte, 0);
  EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
  uint32 l = 1;
  uint32 r = 2;
  Blowfish_Encrypt(&a, &l, &r);
  Blowfish_Decrypt(&a, &l, &r);
  EXPECT_EQ(l, 1u);
  EXPECT_EQ(r, 2u);
}

// frac(16^n * sum_k 1/(16^k (8k + j))), the series of the Bailey-Borwein-
// Plouffe digit extraction.
double BbpSeries(int j, int n) {
  double s = 0;
  for (int k = 0; k <= n; ++k) {
    const int64 denom = 8 * k + j;
    // 16^(n-k) mod denom, by squaring.
    int64 result = 1 % denom;
    int64 base = 16 % denom;
    for (int e = n - k; e > 0; e >>= 1) {
      if (e & 1) result = result * base % denom;
      base = base * base % denom;
    }
    s += double(result) / double(denom);
    s -= std::floor(s);
  }
  for (int k = n + 1; k <= n + 20; ++k) s += std::pow(16.0, double(n - k)) / double(8 * k + j);
  return s - std::floor(s);
}

// The fractional part of 16^n * pi: its leading hexadecimal digits are pi's
// digits n+1, n+2, ... after the point.
double PiFractionAt(int n) {
  double x = 4 * BbpSeries(1, n) - 2 * BbpSeries(4, n) - BbpSeries(5, n) - BbpSeries(6, n);
  return x - std::floor(x);
}

// The tables were generated with exact arithmetic; this recomputes sampled
// words by a different method and checks they agree to well below one unit
// of the word's fifth hexadecimal digit.
TEST(Blowfish, InitialTablesAreTheHexDigitsOfPi) {
  const uint32* flat[18 + 1024];
  for (int i = 0; i < 18; ++i) flat[i] = &kBlowfishInitialP[i];
  for (int i = 0; i < 1024; ++i) flat[18 + i] = &kBlowfishInitialS[i / 256][i % 256];
  ASSERT_EQ(kBlowfishInitialP[0], 0x243F6A88u);  // pi = 3.243F6A88...
  for (int i = 0; i < 18 + 1024; i += (i < 24 ? 1 : 37)) {
    const double expected = PiFractionAt(8 * i) * 4294967296.0;
    double diff = std::fabs(expected - double(*flat[i]));
    diff = std::min(diff, 4294967296.0 - diff);  // a value near a wrap of the word
    EXPECT_LT(diff, 4096.0) << "word " << i;
  }
  const double last = PiFractionAt(8 * 1041) * 4294967296.0;
  EXPECT_LT(std::fabs(last - double(kBlowfishInitialS[3][255])), 4096.0);
}

}  // namespace
