// The wider forms of the search graph's squared L2 distance, built with the
// compiler's per-function target attributes so the rest of the program keeps
// the baseline instruction set, and the choice of a form at run time. Rule: a
// form is handed out only when the processor has its instructions; the tails
// use masked loads, which never touch the floats they leave out.

#include "store/HNSWDistance.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define ORVIK_WIDE_DISTANCES 1
#include <immintrin.h>
#endif

namespace orvik::hnswdistance {

namespace {

// The names' embeddings have this many floats.
constexpr size_t NAME_DIMENSION = 40;

#if defined(ORVIK_WIDE_DISTANCES)

__attribute__((target("avx2"))) inline float laneSum(__m256 eight) {
    __m128 four = _mm_add_ps(_mm256_castps256_ps128(eight), _mm256_extractf128_ps(eight, 1));
    four = _mm_add_ps(four, _mm_movehl_ps(four, four));
    four = _mm_add_ss(four, _mm_shuffle_ps(four, four, _MM_SHUFFLE(1, 1, 1, 1)));
    return _mm_cvtss_f32(four);
}

__attribute__((target("avx2,fma"))) inline float l2Avx2(const float* a, const float* b, size_t dimension) {
    // Two accumulators hide the latency of the fused additions.
    __m256 first = _mm256_setzero_ps();
    __m256 second = _mm256_setzero_ps();
    size_t i = 0;
    for (; i + 16 <= dimension; i += 16) {
        const __m256 d0 = _mm256_sub_ps(_mm256_loadu_ps(a + i), _mm256_loadu_ps(b + i));
        const __m256 d1 = _mm256_sub_ps(_mm256_loadu_ps(a + i + 8), _mm256_loadu_ps(b + i + 8));
        first = _mm256_fmadd_ps(d0, d0, first);
        second = _mm256_fmadd_ps(d1, d1, second);
    }
    if (i + 8 <= dimension) {
        const __m256 d = _mm256_sub_ps(_mm256_loadu_ps(a + i), _mm256_loadu_ps(b + i));
        first = _mm256_fmadd_ps(d, d, first);
        i += 8;
    }
    if (i < dimension) {
        // Lanes whose mask is clear are not read at all.
        const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
        const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(int(dimension - i)), lanes);
        const __m256 d = _mm256_sub_ps(_mm256_maskload_ps(a + i, mask), _mm256_maskload_ps(b + i, mask));
        second = _mm256_fmadd_ps(d, d, second);
    }
    return laneSum(_mm256_add_ps(first, second));
}

__attribute__((target("avx512f"))) inline float l2Avx512(const float* a, const float* b, size_t dimension) {
    __m512 first = _mm512_setzero_ps();
    __m512 second = _mm512_setzero_ps();
    size_t i = 0;
    for (; i + 32 <= dimension; i += 32) {
        const __m512 d0 = _mm512_sub_ps(_mm512_loadu_ps(a + i), _mm512_loadu_ps(b + i));
        const __m512 d1 = _mm512_sub_ps(_mm512_loadu_ps(a + i + 16), _mm512_loadu_ps(b + i + 16));
        first = _mm512_fmadd_ps(d0, d0, first);
        second = _mm512_fmadd_ps(d1, d1, second);
    }
    if (i + 16 <= dimension) {
        const __m512 d = _mm512_sub_ps(_mm512_loadu_ps(a + i), _mm512_loadu_ps(b + i));
        first = _mm512_fmadd_ps(d, d, first);
        i += 16;
    }
    if (i < dimension) {
        // Masked-off lanes are neither read nor able to fault.
        const __mmask16 mask = __mmask16((1u << (dimension - i)) - 1);
        const __m512 d = _mm512_sub_ps(_mm512_maskz_loadu_ps(mask, a + i), _mm512_maskz_loadu_ps(mask, b + i));
        second = _mm512_fmadd_ps(d, d, second);
    }
    // The upper half onto the lower, then the eight lanes as above. The
    // zero-masked forms: GCC 12's plain ones start from an "undefined"
    // register that its own warning takes for an uninitialised value.
    const __m512 sum = _mm512_add_ps(first, second);
    const __m256 low = _mm256_castpd_ps(_mm512_maskz_extractf64x4_pd(0xFF, _mm512_castps_pd(sum), 0));
    const __m256 high = _mm256_castpd_ps(_mm512_maskz_extractf64x4_pd(0xFF, _mm512_castps_pd(sum), 1));
    return laneSum(_mm256_add_ps(low, high));
}

__attribute__((target("avx2,fma"))) float l2Avx2Name(const void* a, const void* b, const void*) {
    return l2Avx2(static_cast<const float*>(a), static_cast<const float*>(b), NAME_DIMENSION);
}
__attribute__((target("avx2,fma"))) float l2Avx2Any(const void* a, const void* b, const void* dimension) {
    return l2Avx2(static_cast<const float*>(a), static_cast<const float*>(b), *static_cast<const size_t*>(dimension));
}
__attribute__((target("avx512f"))) float l2Avx512Name(const void* a, const void* b, const void*) {
    return l2Avx512(static_cast<const float*>(a), static_cast<const float*>(b), NAME_DIMENSION);
}
__attribute__((target("avx512f"))) float l2Avx512Any(const void* a, const void* b, const void* dimension) {
    return l2Avx512(static_cast<const float*>(a), static_cast<const float*>(b),
                    *static_cast<const size_t*>(dimension));
}

#endif

float l2Sse2Name(const void* a, const void* b, const void*) {
    return l2Squared(static_cast<const float*>(a), static_cast<const float*>(b), NAME_DIMENSION);
}
float l2Sse2Any(const void* a, const void* b, const void* dimension) {
    return l2Squared(static_cast<const float*>(a), static_cast<const float*>(b),
                     *static_cast<const size_t*>(dimension));
}

bool processorHas(width_t width) {
#if defined(ORVIK_WIDE_DISTANCES)
    __builtin_cpu_init();
    switch (width) {
        case width_t::SSE2: return true;
        case width_t::AVX2_FMA: return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
        case width_t::AVX512F: return __builtin_cpu_supports("avx512f");
    }
    return false;
#else
    return width == width_t::SSE2;
#endif
}

}  // namespace

const char* widthName(width_t width) {
    switch (width) {
        case width_t::SSE2: return "SSE2";
        case width_t::AVX2_FMA: return "AVX2+FMA";
        case width_t::AVX512F: return "AVX-512F";
    }
    return "unknown";
}

bool runs(width_t width) {
    // Asked once per form: the answer cannot change while the program runs.
    static const bool has[] = {processorHas(width_t::SSE2), processorHas(width_t::AVX2_FMA),
                               processorHas(width_t::AVX512F)};
    const auto at = size_t(width);
    return at < sizeof has / sizeof has[0] && has[at];
}

width_t widest() {
    static const width_t found = runs(width_t::AVX512F)    ? width_t::AVX512F
                                 : runs(width_t::AVX2_FMA) ? width_t::AVX2_FMA
                                                           : width_t::SSE2;
    return found;
}

space_distance_t l2Distance(size_t dimension, width_t width) {
    if (!runs(width)) width = widest();
    const bool name = dimension == NAME_DIMENSION;
    switch (width) {
#if defined(ORVIK_WIDE_DISTANCES)
        case width_t::AVX512F: return name ? l2Avx512Name : l2Avx512Any;
        case width_t::AVX2_FMA: return name ? l2Avx2Name : l2Avx2Any;
#endif
        default: return name ? l2Sse2Name : l2Sse2Any;
    }
}

float l2Squared(const float* a, const float* b, size_t dimension, width_t width) {
    return l2Distance(dimension, width)(a, b, &dimension);
}

}  // namespace orvik::hnswdistance
