#pragma once

#include <optional>
#include <string_view>

#include "foundation/records/absent.h"
#include "foundation/records/passive.h"

// Passives by their exact names; Passive::Kind() is the reading that ignores letter case.

std::optional<NetworkData::PassiveType> PassiveNamed(std::string_view name);

// Whether or not it is enabled and has turns left. An absent list has none.
bool HasPassive(const Records<NetworkData::Passive>& passives, NetworkData::PassiveType type);
