#pragma once

#include <string>
#include <vector>

// The sale's list of owned ids, in the form the server reads: a list object with its element store, size, version and
// lock, as the game's writer prints one in its readable form.
namespace gear {

std::string WriteOwnedItemIds(const std::vector<std::string>& ids);

}  // namespace gear
