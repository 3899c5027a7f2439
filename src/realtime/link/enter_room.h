#pragma once

#include <string>

// Leaves for the scene "stage", to join the room of that hash as this device.
void EnterRoom(const std::string& hash);
