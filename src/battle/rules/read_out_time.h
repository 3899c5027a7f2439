#pragma once

#include "foundation/records/turn_results.h"

// How long a replay waits after a hit, so that each number and word of its read-out has had its turn.
float ReadOutSeconds(const NetworkData::AttackablePlayers& hit, int arrowStormActionOrder);
float ReadOutSeconds(const NetworkData::AttackableGates& hit, int arrowStormActionOrder);
