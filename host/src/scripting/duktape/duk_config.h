/*
 *  Duktape configuration for the host's JavaScript engine.
 *
 *  Takes the configuration that the distribution ships with its amalgamated
 *  Duktape source and switches on what the host needs:
 *    - the debugger (the debug protocol over a transport the host provides),
 *      which runs off the bytecode interrupt counter;
 *    - an execution-timeout check, so a runaway script is stopped instead of
 *      hanging the host (JavaScriptEngine decides when time is up);
 *    - C++ exceptions instead of setjmp/longjmp, so a script error that passes
 *      through native code unwinds it and its destructors run. This needs
 *      duktape.c compiled as C++, which the build does.
 *
 *  The shipped header's own consistency checks run before the switches below,
 *  so the dependent options are kept consistent here by hand: the debugger and
 *  the timeout check both need DUK_USE_INTERRUPT_COUNTER.
 *
 *  Everything that includes duktape.h, the engine source and the host alike,
 *  must see this file; duktape.h next to it makes sure of that.
 */
#if !defined(ZZ_DUK_CONFIG_H_INCLUDED)
#define ZZ_DUK_CONFIG_H_INCLUDED

#if !defined(__cplusplus)
#error The host builds Duktape as C++ (C++ exceptions for script errors).
#endif

#include "/usr/share/duktape/duk_config.h"

/* The shipped header pulls these in only when it sees DUK_USE_CPP_EXCEPTIONS
 * itself; it does not, since the switch comes after it.
 */
#include <exception>
#include <stdexcept>

#undef DUK_USE_INTERRUPT_COUNTER
#define DUK_USE_INTERRUPT_COUNTER

#undef DUK_USE_DEBUGGER_SUPPORT
#define DUK_USE_DEBUGGER_SUPPORT
#undef DUK_USE_DEBUGGER_INSPECT
#define DUK_USE_DEBUGGER_INSPECT
#undef DUK_USE_DEBUGGER_PAUSE_UNCAUGHT
#define DUK_USE_DEBUGGER_PAUSE_UNCAUGHT
#undef DUK_USE_DEBUGGER_DUMPHEAP
#define DUK_USE_DEBUGGER_DUMPHEAP
#undef DUK_USE_DEBUGGER_THROW_NOTIFY
#define DUK_USE_DEBUGGER_THROW_NOTIFY
/* Transport torture (one-byte reads and writes) stays off. */
#undef DUK_USE_DEBUGGER_TRANSPORT_TORTURE

/* Called every few thousand bytecode instructions with the heap's user data
 * (the engine); non-zero makes the running script throw a RangeError until
 * control is back in native code.
 */
extern "C" int zz_duk_exec_timeout_check(void *udata);
#undef DUK_USE_EXEC_TIMEOUT_CHECK
#define DUK_USE_EXEC_TIMEOUT_CHECK(udata) zz_duk_exec_timeout_check((udata))

#undef DUK_USE_CPP_EXCEPTIONS
#define DUK_USE_CPP_EXCEPTIONS

#if !defined(DUK_USE_DEBUGGER_SUPPORT) || !defined(DUK_USE_INTERRUPT_COUNTER) || \
    !defined(DUK_USE_EXEC_TIMEOUT_CHECK) || !defined(DUK_USE_CPP_EXCEPTIONS)
#error host Duktape configuration is incomplete
#endif

#endif  /* ZZ_DUK_CONFIG_H_INCLUDED */
