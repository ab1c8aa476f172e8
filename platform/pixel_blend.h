// Blending as the painter's raster engine blends onto RGB32 pixels, rounded as it rounds, for
// drawing code that writes the pixels itself and must set the ones the painter would.
#pragma once

#include <QtGlobal>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace qm {

// x * a / 255 for each byte of x, rounded as the painter's own blending rounds it.
inline quint32 byteMul(quint32 x, quint32 a)
{
    quint32 t = (x & 0xff00ffu) * a;
    t = (t + ((t >> 8) & 0xff00ffu) + 0x800080u) >> 8;
    t &= 0xff00ffu;
    x = ((x >> 8) & 0xff00ffu) * a;
    x = (x + ((x >> 8) & 0xff00ffu) + 0x800080u);
    x &= 0xff00ff00u;
    return x | t;
}

// Premultiplied pixels over a run of pixels, as the painter draws a picture at its own size.
inline void sourceOver(quint32* pixels, const quint32* picture, int length)
{
    int i = 0;
#ifdef __SSE2__
    // Four pixels at a time, each channel in a 16-bit lane: the same products, sums and shifts;
    // four opaque or four clear pixels are copied or left.
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i alphaMask = _mm_set1_epi32(int(0xff000000u));
    const __m128i full = _mm_set1_epi32(255);
    auto scaled = [&](__m128i lanes, __m128i factor) {
        lanes = _mm_mullo_epi16(lanes, factor);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(lanes, _mm_srli_epi16(lanes, 8)), half), 8);
    };
    for (; i + 4 <= length; i += 4) {
        const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(picture + i));
        const __m128i alpha = _mm_and_si128(source, alphaMask);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaMask)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), source);
            continue;
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xffff)
            continue;
        __m128i under = _mm_sub_epi32(full, _mm_srli_epi32(source, 24));
        under = _mm_or_si128(under, _mm_slli_epi32(under, 16));
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
        const __m128i low = scaled(_mm_unpacklo_epi8(four, zero), _mm_unpacklo_epi32(under, under));
        const __m128i high = scaled(_mm_unpackhi_epi8(four, zero), _mm_unpackhi_epi32(under, under));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), _mm_add_epi32(_mm_packus_epi16(low, high), source));
    }
#endif
    for (; i < length; ++i) {
        const quint32 s = picture[i];
        const quint32 alpha = s >> 24;
        if (alpha == 255)
            pixels[i] = s;
        else if (alpha != 0)
            pixels[i] = s + byteMul(pixels[i], 255 - alpha);
    }
}

}  // namespace qm
