#pragma once

#include "engine/prelude.h"

class PerformanceUpdaterController;

// Two figures on coloured plates, one above the other: processor and memory.
Ref<PerformanceUpdaterController> BuildPerformanceReadOut(Ui parent);
