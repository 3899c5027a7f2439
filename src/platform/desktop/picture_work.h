#pragma once

namespace platform::desktop {

// How many times a picture's pixels were made on the thread that asked for them, all told: in a window, a frame
// waited for them. For measurements that do without Qt.
int PicturesMadeOnTheSpot();
// Of those, how many were texts'.
int TextsMadeOnTheSpot();

}  // namespace platform::desktop
