#pragma once
// Angle helpers in degrees.
namespace ZelkoraAddOns {

class M {
public:
    // Intermediate values of the last MeanAngle: mean cosine, mean sine, and the mean angle
    // before it was wrapped into 0..360.
    static float x;
    static float y;
    static float z;

    // x raised to min when below it, then lowered to max when above it (max wins when
    // min > max).
    static float Limit(float x, float min, float max);
    // One wrap: below 0 adds 360, then above 360 subtracts 360 (360 itself stays).
    static float Limit360(float x);
    // The circular mean of two angles, in [0, 360).
    static float MeanAngle(float a, float b);
    // Whether mid lies on the arc that turns upward (counter-clockwise) from start to end.
    static bool Between(float mid, float start, float end);
};

}  // namespace ZelkoraAddOns
