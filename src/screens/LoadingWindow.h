// A spinner over the dimmer.
#pragma once

#include "ui/windows/UIWindow.h"

class LoadingWindow : public UIWindow {
public:
    // Its methods can be const because they act on the transform and leave the fields alone.
    struct Loader {
        Ref<RectObject> rectTransform;
        /// Seconds per turn.
        float cycleDuraration = 0.2f;

        void Describe(engine::Fields& fields);

        // Starts again from no rotation, even when a spin is already running.
        void Play() const;
        void Stop() const;
    };

    static inline Ref<LoadingWindow> Instance;

    Loader loader;

private:
    void OnWake() override;
    void Open() override;
    void Close() override;
};
