/*
 * Schedules the removal once at the start, with one frame's time added to the durations; an object
 * without particle systems keeps only that one frame.
 */
#include "battle/presentation/destroy_particles.h"

#include "engine/animation/particle_system.h"

void DestroyParticles::OnStart() {
  float seconds = Time::Delta();
  for (const auto& system : Object().GetAllInChildren<ParticleSystem>()) seconds += system->duration;
  Object().Destroy(seconds);
}
