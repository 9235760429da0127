#pragma once

#include "platform/platform.h"

#include <vector>

namespace vantle {

// Screens and probes that no room places and no code makes. They work when one is placed.

/// The credits, on a panel in the middle of the screen.
struct credits_renderer : object<credits_renderer> {
    void on_create() override;
    void on_draw() override;
};

/// A story told as pictures with a line of text under each.
struct story : object<story> {
    int line = 2;
    int clock = 0;

    void on_create() override;
    void on_frame() override;
    void on_draw() override;

private:
    void follow_clock();
};

/// A charge gauge in the shape of a stone that fills from the top.
struct hud_moonstone : object<hud_moonstone> {
    double pulse = 0;

    void on_create() override;
    void on_frame() override;
    void on_draw() override;
};

/// Logs how many instances lie under it, going through one kind of object a frame.
struct instance_count_test : object<instance_count_test> {
    int kind_number = 0;
    std::vector<handle<instance>> found;

    void on_create() override;
    void on_frame() override;
};

} // namespace vantle
