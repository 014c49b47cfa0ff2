#pragma once

// Distances between the search graph's float vectors. The inline ones use
// the SSE2 every x86-64 processor has; the squared L2 distance also comes in
// wider forms (HNSWDistance.cpp) that are chosen at run time by what the
// processor has, so the program still runs on any x86-64. Every form reads
// exactly `dimension` floats of each vector and nothing past them: the graph
// hands in vectors that sit at the end of its allocations. The sums run in
// lanes, so a result may differ from a plain loop's in its last bits.
// Inline, so a caller with a fixed dimension gets the loop unrolled.

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orvik::hnswdistance {

namespace detail {

#if defined(__SSE2__)
inline float laneSum(__m128 v) {
    const __m128 high = _mm_movehl_ps(v, v);                        // lanes 2 3 2 3
    const __m128 pairs = _mm_add_ps(v, high);                       // 0+2, 1+3
    const __m128 second = _mm_shuffle_ps(pairs, pairs, _MM_SHUFFLE(1, 1, 1, 1));
    return _mm_cvtss_f32(_mm_add_ss(pairs, second));
}
#endif

}  // namespace detail

inline float l2Squared(const float* a, const float* b, size_t dimension) {
    size_t i = 0;
    float sum = 0;
#if defined(__SSE2__)
    // Two accumulators hide the latency of the additions.
    __m128 first = _mm_setzero_ps();
    __m128 second = _mm_setzero_ps();
    for (; i + 8 <= dimension; i += 8) {
        const __m128 d0 = _mm_sub_ps(_mm_loadu_ps(a + i), _mm_loadu_ps(b + i));
        const __m128 d1 = _mm_sub_ps(_mm_loadu_ps(a + i + 4), _mm_loadu_ps(b + i + 4));
        first = _mm_add_ps(first, _mm_mul_ps(d0, d0));
        second = _mm_add_ps(second, _mm_mul_ps(d1, d1));
    }
    if (i + 4 <= dimension) {
        const __m128 d = _mm_sub_ps(_mm_loadu_ps(a + i), _mm_loadu_ps(b + i));
        first = _mm_add_ps(first, _mm_mul_ps(d, d));
        i += 4;
    }
    sum = detail::laneSum(_mm_add_ps(first, second));
#endif
    for (; i < dimension; ++i) {
        const float d = a[i] - b[i];
        sum += d * d;
    }
    return sum;
}

inline float innerProductDistance(const float* a, const float* b, size_t dimension) {
    size_t i = 0;
    float sum = 0;
#if defined(__SSE2__)
    __m128 first = _mm_setzero_ps();
    __m128 second = _mm_setzero_ps();
    for (; i + 8 <= dimension; i += 8) {
        first = _mm_add_ps(first, _mm_mul_ps(_mm_loadu_ps(a + i), _mm_loadu_ps(b + i)));
        second = _mm_add_ps(second, _mm_mul_ps(_mm_loadu_ps(a + i + 4), _mm_loadu_ps(b + i + 4)));
    }
    if (i + 4 <= dimension) {
        first = _mm_add_ps(first, _mm_mul_ps(_mm_loadu_ps(a + i), _mm_loadu_ps(b + i)));
        i += 4;
    }
    sum = detail::laneSum(_mm_add_ps(first, second));
#endif
    for (; i < dimension; ++i) sum += a[i] * b[i];
    return 1.0f - sum;
}

// The instruction sets a squared L2 distance is built for, narrowest first.
enum class width_t : uint8_t { SSE2 = 0, AVX2_FMA = 1, AVX512F = 2 };
inline constexpr width_t WIDTHS[] = {width_t::SSE2, width_t::AVX2_FMA, width_t::AVX512F};

const char* widthName(width_t width);
// Whether this processor (and this build) has the instructions of `width`;
// SSE2 always. A form that does not run here must never be called.
bool runs(width_t width);
// The widest form that runs here, found once.
width_t widest();

// The graph's distance signature: two vectors and a pointer to the size_t
// dimension. The names' dimension gets a form with the dimension built in.
using space_distance_t = float (*)(const void* a, const void* b, const void* dimension);
// The squared L2 distance of `width` (the widest that runs when `width`
// does not run here).
space_distance_t l2Distance(size_t dimension, width_t width);
// One call of the squared L2 distance of `width`, for `width` that runs here.
float l2Squared(const float* a, const float* b, size_t dimension, width_t width);

}  // namespace orvik::hnswdistance
