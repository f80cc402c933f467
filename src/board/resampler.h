#pragma once
// Our small separable picture resampler with the two kernels the board needs:
// Lanczos of radius 3 (the selection halo's mask) and the cubic B-spline of
// radius 2 (background pictures stretched to the window). Pixel centres map
// onto each other; when shrinking, the kernel widens by the scale so every
// source pixel is weighed.
#include <QImage>

enum class TResampleFilter { Lanczos3, BSpline2 };

// The picture resampled to exactly width by height (both at least 1), as
// ARGB32 (alpha resampled like the colours) or, for a picture without alpha,
// RGB32. A null picture or size gives a null picture.
QImage Resample(const QImage& source, int width, int height, TResampleFilter filter);

// The kernel's weight at distance x (in source pixels at scale 1) and its radius.
double ResampleKernel(TResampleFilter filter, double x);
double ResampleRadius(TResampleFilter filter);
