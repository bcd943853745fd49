// The Blowfish block cipher (64-bit blocks, 16 rounds), as published by
// Bruce Schneier: the plug-in enciphers stored script texts and values with
// it in ECB mode, one block given as its two 32-bit halves. The functions are
// pure: they touch only the context and the words they are handed, keep no
// state of their own and may be called from anywhere. A context is keyed once
// with Blowfish_Init and is then only read; whoever owns a keyed context
// wipes it when done (it is as secret as the key).
#pragma once

#include "ZZTypes.h"
#include "ZendrelLinkage.h"

struct BLOWFISH_CTX {
  uint32 P[18];
  uint32 S[4][256];
};

// Keys `ctx` with the first `keyLen` bytes of `key`, cycling through them for
// the 18 P words (the published key schedule). Key lengths of 1 to 56 bytes
// are the cipher's; a longer key still works (only its first 72 bytes count).
// A nil key or a non-positive length mixes no key bytes in: the rest of the
// schedule still runs, so the context is well defined, but it is no secret.
ZENDREL_LOCAL void Blowfish_Init(BLOWFISH_CTX* ctx, const unsigned char* key, int32 keyLen);

// Enciphers / deciphers one block in place: *xl is the left (first) half,
// *xr the right half.
ZENDREL_LOCAL void Blowfish_Encrypt(const BLOWFISH_CTX* ctx, uint32* xl, uint32* xr);
ZENDREL_LOCAL void Blowfish_Decrypt(const BLOWFISH_CTX* ctx, uint32* xl, uint32* xr);
