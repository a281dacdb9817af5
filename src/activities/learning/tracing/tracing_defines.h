#pragma once

/// The sizes and sampling that the traced numerals share.
namespace TracingDefines {

/// Curve samples for each subsection of a curved stroke.
inline constexpr int BEZIER_APPROXIMATION_QUALITY = 30;
/// The shown size of a guide dot, and of the first dot of a stroke.
inline constexpr float TRACE_DOT_STANDARD_SCALAR = 0.375f;
inline constexpr float TRACE_DOT_START_POINT_SCALAR = 0.375f;
/// How much larger the active dot grows as it pulses.
inline constexpr float TRACE_DOT_INDICATOR_SCALAR_INCREASE = 0.1f;
inline constexpr float TRACE_DOT_COMPLETED_SCALAR_UPPER = 0.6f;
/// What a completed or hidden dot shrinks to.
inline constexpr float TRACE_DOT_COMPLETED_SCALAR_LOWER = 0.0f;
/// More subsections than this would sample a curve for no visible gain, and cost a frame.
inline constexpr int MAX_SUBSECTIONS = 64;

}  // namespace TracingDefines
