/*
 *  The Duktape API as the host builds it: the host's configuration first, then
 *  the public header shipped with the amalgamated source.
 *
 *  The shipped duktape.h includes "duk_config.h" from its own folder, which
 *  would be the unswitched configuration. Including ours first defines that
 *  header's include guard, so the shipped one is skipped. Both duktape.c
 *  (through the include path) and host sources (as "scripting/duktape/duktape.h")
 *  come through here.
 */
#if !defined(ZZ_DUKTAPE_H_INCLUDED)
#define ZZ_DUKTAPE_H_INCLUDED

#include "duk_config.h"
#include "/usr/share/duktape/duktape.h"

#endif  /* ZZ_DUKTAPE_H_INCLUDED */
