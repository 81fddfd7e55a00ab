#pragma once
// Internal to the tween library: a tween of one value read through a getter and written
// through a setter. T needs T + T, T - T and T * float (float, Vec2, Vec3, Color...).
#include <concepts>
#include <functional>
#include <type_traits>

#include "engine/tween/detail/TweenCore.h"

namespace engine::tween_detail {

template <class T>
concept Tweenable = !std::is_integral_v<T> && std::copyable<T> && requires(T a, T b, float f) {
    { a + (b - a) * f } -> std::convertible_to<T>;
};

template <Tweenable T>
class ValueCore final : public Core {
public:
    ValueCore(std::function<T()> getter, std::function<void(T)> setter, T end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}
    // A tween that keeps its value itself, starting at `start`: its getter reads the kept
    // value and each step is stored there before it goes to the setter.
    ValueCore(T start, std::function<void(T)> setter, T end)
        : setter_(std::move(setter)), held_(start), end_(end), holdsValue_(true) {}

    void Setup() override { start_ = Read(); }

    void Render(int pass, double s, Move /*move*/) override {
        const float f = EasedProgress(pass, s);
        T from = start_;
        T to = end_;
        if (loopType == LoopType::Incremental && pass > 0) {
            // Each pass continues from where the previous one ended.
            const T step = end_ - start_;
            from = start_ + step * static_cast<float>(pass);
            to = end_ + step * static_cast<float>(pass);
        }
        // The ends are written as given, not recomputed, so a finished tween sits exactly
        // on its end value.
        Write(f == 1.0f ? to : f == 0.0f ? from : from + (to - from) * f);
    }

    void ResetKind() override { Render(0, 0.0, Move::Silent); }

    // A new end value; with snapStart (once started) the start becomes the current value.
    void ChangeEnd(const T& end, bool snapStart) {
        end_ = end;
        if (snapStart && setupDone) start_ = Read();
    }

private:
    T Read() {
        if (holdsValue_) return held_;
        if (!getter_) return end_;
        UserCodeScope scope;
        return getter_();
    }
    void Write(const T& value) {
        if (holdsValue_) held_ = value;
        if (!setter_) return;
        UserCodeScope scope;
        setter_(value);
    }

    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T held_{};
    T start_{};
    T end_;
    bool holdsValue_ = false;
};

}  // namespace engine::tween_detail
