/*
 * Instantiates a template at a steady rate, spread over frames by a coroutine. Start or a call to
 * Pour launches PourRoutine, which works out how many copies each frame owes and has SpawnOne
 * place, name, dress and push each one.
 */
#include "engine/behaviours/spawner.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/components/rigidbody.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/template_name.h"
#include "engine/scene_render/mesh_renderer.h"

namespace engine {

void Spawner::Reflect(TypeInfo<Spawner>& type) {
  type.Base<Component>()
      .Property("template", &Spawner::TemplateName, &Spawner::SetTemplateName)
      .Field("container", &Spawner::container)
      .Field("count", &Spawner::count)
      .Field("perSecond", &Spawner::perSecond)
      .Field("spread", &Spawner::spread)
      .Field("velocity", &Spawner::velocity)
      .Field("pictures", &Spawner::pictures)
      .Field("pourOnStart", &Spawner::pourOnStart)
      .Method("Pour", &Spawner::Pour);
}

void Spawner::SetTemplateName(std::string name) {
  // Checked before assigning, so a bad name throws and leaves the old one in place.
  if (!TemplateExists(name)) throw std::invalid_argument("no template \"" + name + "\"");
  templateName = std::move(name);
}

void Spawner::Start() {
  if (pourOnStart) Pour();
}

void Spawner::Pour() { PourRoutine(count); }

Routine Spawner::PourRoutine(int total) {
  // Carries the fraction between frames, so the rate holds at any frame length. At 50 per second
  // and 1/60 s frames, owed goes 0.83 (none), 1.67 (one, 0.67 left), then 1.5 (one).
  double owed = 0;
  for (int made = 0; made < total;) {
    owed += perSecond * time::Delta();
    for (; owed >= 1 && made < total; owed -= 1, ++made) SpawnOne();
    co_await NextFrame();
  }
}

void Spawner::SpawnOne() {
  SceneObject* parent = container ? container.Get() : Owner().Parent();
  SceneObject& copy = scene::Instantiate(templateName, parent);
  glm::vec3 offset(random::Range(-spread.x, spread.x), random::Range(-spread.y, spread.y),
                   random::Range(-spread.z, spread.z));
  copy.SetPosition(Owner().Position() + offset);
  copy.SetRotation(glm::angleAxis(glm::radians(random::Range(0.f, 360.f)), glm::vec3(0, 1, 0)));
  // The counter runs on across pours, so later copies don't repeat earlier suffixes.
  copy.SetName(copy.Name() + "_" + std::to_string(spawned_++));
  if (!pictures.empty()) {
    if (auto* renderer = copy.GetComponent<MeshRenderer>()) {
      const SpriteName& picture =
          pictures[static_cast<std::size_t>(random::Range(0, static_cast<int>(pictures.size())))];
      renderer->frontPicture = picture;
      renderer->backPicture = picture;
    }
  }
  // A template without a rigid body is still spawned, just without the push.
  if (auto* body = copy.GetComponent<Rigidbody>()) body->AddVelocityChange(velocity);
}

}  // namespace engine
