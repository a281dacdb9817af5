/*
 * Expands a macro once per argument through preprocessor recursion: each step leaves a deferred
 * call of the next one behind, and the nested rescans expand those in turn.
 */
#pragma once

/// Applies a macro to each of up to 80 arguments.
#define TALLY_FOR_EACH(macro, ...)                   \
    do {                                             \
        TALLY_RESCAN(TALLY_EACH(macro, __VA_ARGS__)) \
    } while (false)

#define TALLY_EACH(macro, first, ...) macro(first) __VA_OPT__(TALLY_EACH_AGAIN TALLY_PARENS(macro, __VA_ARGS__))
// Named without its parentheses, since a macro met inside its own expansion would not expand
// again.
#define TALLY_EACH_AGAIN() TALLY_EACH
#define TALLY_PARENS ()
#define TALLY_RESCAN(...) TALLY_RESCAN2(TALLY_RESCAN2(TALLY_RESCAN2(TALLY_RESCAN2(__VA_ARGS__))))
#define TALLY_RESCAN2(...) TALLY_RESCAN1(TALLY_RESCAN1(TALLY_RESCAN1(TALLY_RESCAN1(__VA_ARGS__))))
#define TALLY_RESCAN1(...) TALLY_RESCAN0(TALLY_RESCAN0(TALLY_RESCAN0(TALLY_RESCAN0(__VA_ARGS__))))
#define TALLY_RESCAN0(...) __VA_ARGS__
