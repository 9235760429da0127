#pragma once

#include "core/side.h"
#include "platform/platform.h"

namespace vantle {

/// The hero's spinning body as it comes or goes through a door. The hero is hidden meanwhile.
///
/// It swings out into the room and back through the door. On the way in it ends as it passes the
/// hero's place; on the way out the room changes first.
struct player_exit_anim : object<player_exit_anim> {
    side dir = side::down; ///< The door's side; its maker sets it.
    int time = 0;

    void on_create() override;
    void on_destroy() override;
    void on_frame_begin() override;
    void on_frame() override;

private:
    void line_up_with_door();
    void swing();
    bool has_passed_hero() const;
};

} // namespace vantle
