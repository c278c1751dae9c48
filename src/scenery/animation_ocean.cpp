// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenery/animation_ocean.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/rounding.h"
#include "scenery/destroy.h"
#include "scenery/fish.h"
#include "scenery/missing_references.h"
#include "scenery/scene_units.h"

namespace bv {

// Shows the saved fauna and pollution as a moving sea. OnLoad checks the scene's references and
// lays out the first debris, OnFirstFrame starts the routines, and OnFixedStep grows or thins the
// seagrass; all three do nothing when the check failed. The routines read the preferences afresh
// as they loop, so a changed save shows up on a later pass. Debris enters through CreateDebris and
// leaves through ReleaseOldest, with Historique holding the order between them.
BV_REGISTER_BEHAVIOUR(AnimationOcean, "AnimationOcean")

void AnimationOcean::Describe(ClassBuilder<AnimationOcean>& c) {
  c.Field("Détritus", &AnimationOcean::Détritus)
      .Field("Spawn", &AnimationOcean::Spawn)
      .Field("Spawn2", &AnimationOcean::Spawn2)
      .Field("SpawnDébut", &AnimationOcean::SpawnDébut)
      .Field("go_Herbe", &AnimationOcean::go_Herbe)
      .Field("Spawn_Herbe", &AnimationOcean::Spawn_Herbe)
      .Field("Spawn_Poisson", &AnimationOcean::Spawn_Poisson)
      .Field("Poisson_1", &AnimationOcean::Poisson_1)
      .Field("Couleurs", &AnimationOcean::Couleurs)
      .Field("Corail_1", &AnimationOcean::Corail_1)
      .Field("Corail_2", &AnimationOcean::Corail_2)
      .Field("Corail_3", &AnimationOcean::Corail_3)
      .Field("Corail_4", &AnimationOcean::Corail_4)
      .Field("Spawn_Crabe", &AnimationOcean::Spawn_Crabe)
      .Field("Crabe", &AnimationOcean::Crabe)
      .Field("Spawn_Poisson2", &AnimationOcean::Spawn_Poisson2)
      .Field("Poisson2", &AnimationOcean::Poisson2)
      .Field("étoile_Mer_1", &AnimationOcean::étoile_Mer_1)
      .Field("étoile_Mer_2", &AnimationOcean::étoile_Mer_2)
      .Field("Spawn_BernardHermite", &AnimationOcean::Spawn_BernardHermite)
      .Field("BernardHermite_Canette", &AnimationOcean::BernardHermite_Canette)
      .Field("BernardHermite_Coquille", &AnimationOcean::BernardHermite_Coquille)
      .Field("go_PoissonBackGround", &AnimationOcean::go_PoissonBackGround);
}

namespace {

// Once action 32 is bought, the first three debris kinds are no longer made.
constexpr int kAction32 = 32;
constexpr int kKindsStoppedByAction32 = 3;

// Seconds between two cycles of Générer, and cycles between two full regulations.
constexpr double kGenerateSeconds = 2;
constexpr int kCyclesBeforeRegulation = 4;

// The game keeps the fauna within 0 to 105 and the pollution above -5. Beyond 200 points of
// pollution (50 pieces of debris) the sea shows no more.
constexpr float kMostFauna = 105;
constexpr float kLeastPollution = -5;
constexpr float kMostPollutionShown = 200;

// The shoal the sea starts with set off this many seconds before: at three units a second from
// beyond the right edge, that puts it about the middle of the water.
constexpr double kStandingShoalAge = 3;

// Brings a colour level of 0 to 255 down to the 0 to 1 scale that Color takes: 150 becomes about
// 0.59.
float Channel(int value) { return static_cast<float>(value) / 255.0f; }

// Pieces made at one point would sit on one spot. Each sets off in its own direction, a golden
// angle on from the last, flattened so that the pieces spread along the water more than down
// it, until the water's drag stops it.
Vec2 Drift(int piece) {
  constexpr float kGoldenAngle = 2.39996323f;
  constexpr float kSpeed = 160;  // canvas pixels per second
  float angle = kGoldenAngle * static_cast<float>(piece);
  // Piece 0 sets off at (160, 0) and piece 1 at about (-118, 54); the factor 0.5 caps the vertical
  // speed at 80.
  return {std::cos(angle) * kSpeed, std::sin(angle) * kSpeed * 0.5f};
}

}  // namespace

// A saved game edited by hand may hold any value: the counts of tufts, fish and debris follow
// these, so they are kept within what the game itself can reach. A NaN passes through a clamp
// and would make a count of it, so it reads as the low end.
namespace {
float Within(float value, float low, float high) { return std::isnan(value) ? low : std::clamp(value, low, high); }
}  // namespace

float AnimationOcean::Fauna() const { return Within(Game().Fauna(), 0.0f, kMostFauna); }
float AnimationOcean::Pollution() const { return Within(Game().Pollution(), kLeastPollution, kMostPollutionShown); }

// ---- scene load and first frame -----------------------------------------------------------

bool AnimationOcean::SceneIsComplete() const {
  // The other methods follow these pointers without testing them, so a reference newly used there
  // needs its own line here.
  MissingReferences check;
  check.Need(Spawn, "Spawn");
  check.Need(Spawn2, "Spawn2");
  check.Need(SpawnDébut, "SpawnDébut");
  check.Need(go_Herbe, "go_Herbe");
  // OnFixedStep picks one of these points by an index of 0 to 2.
  check.Need(Spawn_Herbe.size() == 3, "three Spawn_Herbe");
  for (SceneObject* point : Spawn_Herbe) check.Need(point, "Spawn_Herbe");
  check.Need(Spawn_Poisson, "Spawn_Poisson");
  check.Need(Poisson_1, "Poisson_1");
  // ShoalTint chooses among the first six colours once the fauna is above 60.
  check.Need(Couleurs.size() >= 6, "six Couleurs");
  check.Need(Corail_1, "Corail_1");
  check.Need(Corail_2, "Corail_2");
  check.Need(Corail_3, "Corail_3");
  check.Need(Corail_4, "Corail_4");
  check.Need(Spawn_Crabe, "Spawn_Crabe");
  check.Need(Crabe, "Crabe");
  check.Need(Spawn_Poisson2, "Spawn_Poisson2");
  check.Need(Poisson2, "Poisson2");
  check.Need(étoile_Mer_1, "étoile_Mer_1");
  check.Need(étoile_Mer_2, "étoile_Mer_2");
  check.Need(Spawn_BernardHermite, "Spawn_BernardHermite");
  check.Need(BernardHermite_Canette, "BernardHermite_Canette");
  check.Need(BernardHermite_Coquille, "BernardHermite_Coquille");
  check.Need(go_PoissonBackGround, "go_PoissonBackGround");
  // Kinds 0 to 2 stop with action 32, so at least one more kind is needed.
  check.Need(Détritus.size() > kKindsStoppedByAction32, "four Détritus");
  for (SceneObject* kind : Détritus) check.Need(kind, "Détritus");
  return check.Complete("AnimationOcean", object(), "the sea stays still");
}

void AnimationOcean::OnLoad() {
  stored_ = StoredSea(&engine().prefs());
  complete_ = SceneIsComplete();
  if (!complete_) return;
  // About one piece for every four points of pollution, rounded up.
  const float quarter = Pollution() * 0.25f;
  for (int k = 1; quarter > 0; ++k) {
    CreateDebris(SpawnDébut->WorldPosition());
    if (quarter <= static_cast<float>(k)) break;
  }
  // The first shoal would only come five to thirteen seconds in: the sea starts with one already
  // half way across, as big and as coloured as the fauna asks for, so it is never empty.
  MakeShoal(kStandingShoalAge);
}

void AnimationOcean::OnFirstFrame() {
  if (!complete_) return;
  // Each routine loops for as long as it is kept running, except ColorCorail, which tints once and
  // ends.
  StartRoutine(Générer());
  StartRoutine(CreatFish());
  StartRoutine(CreatCrabe());
  StartRoutine(ColorCorail());
  StartRoutine(CreatPoisson2());
  StartRoutine(CreatBernard());
  StartRoutine(BackGroundFish());
}

SceneObject& AnimationOcean::Create(const SceneObject& templ, Vec2 at) { return engine().Instantiate(templ, at); }

// ---- debris -------------------------------------------------------------------------------

void AnimationOcean::CreateDebris(Vec2 at) {
  int first = Game().Bought(kAction32) ? kKindsStoppedByAction32 : 0;
  int kind = engine().random().Range(first, static_cast<int>(Détritus.size()));
  SceneObject& piece = Create(*Détritus[kind], at);
  if (Body* body = piece.Get<Body>()) body->velocity = Drift(piecesMade_++);
  Historique.push_back(piece.Ref());
}

void AnimationOcean::BumpAccumulators() {
  WhenCreatDétritu += Game().HumanPressure() / 100 - 0.1f;
  WhenDestroyDétritu += Game().PlasticRemoved() / 180 - 0.4f;
}

SceneObject* AnimationOcean::ChooseSpawn() { return engine().random().Range(0, 2) == 1 ? Spawn : Spawn2; }

// Returns false when there is nothing left to release.
bool AnimationOcean::ReleaseOldest() {
  while (!Historique.empty() && !Historique.front().Exists()) Historique.erase(Historique.begin());
  // The front entries whose pieces have already gone were dropped above without counting as a
  // release.
  if (Historique.empty()) return false;
  SceneObject* piece = Historique.front().Get();
  // Taking the entry out before Suppr lowers the count at once, whenever the object itself
  // disappears. DéchetRégulation relies on this to finish.
  Historique.erase(Historique.begin());
  // Every template in Détritus must carry a Destroy component.
  piece->Get<Destroy>()->Suppr();
  return true;
}

Routine AnimationOcean::Générer() {
  for (;;) {
    BumpAccumulators();
    if (WhenCreatDétritu >= 1) {
      // Taking off 1 rather than resetting keeps the fraction: 1.3 leaves 0.3 for the next cycle.
      // At most one piece is made per cycle, even when more are due.
      WhenCreatDétritu -= 1;
      SceneObject* point = ChooseSpawn();
      // Only the x follows the chosen point; the height is that of Spawn2 in both cases.
      CreateDebris({point->WorldPosition().x, Spawn2->WorldPosition().y});
    }
    if (WhenDestroyDétritu >= 1) {
      WhenDestroyDétritu -= 1;
      ReleaseOldest();
    }
    co_await WaitGame(kGenerateSeconds);
    // The counter has to exceed 4, so the regulation runs on every fifth cycle, about every 10
    // seconds of game time.
    if (++WhenRégul > kCyclesBeforeRegulation) {
      WhenRégul = 0;
      DéchetRégulation();
    }
  }
}

void AnimationOcean::DéchetRégulation() {
  // The fraction is cut before the division: pollution of 10.9 gives 2, -3 gives 0 and -4 gives
  // -1.
  int target = static_cast<int>(Pollution()) / 4;
  // A negative target (pollution of -4 or below) empties the sea and stops there.
  for (;;) {
    // Counted anew on each turn, because ReleaseOldest may drop several entries. With a target of
    // 5 and 8 entries whose first four pieces are gone, one call leaves 3, and the loop then
    // creates 2.
    int count = static_cast<int>(Historique.size());
    if (count == target) return;
    if (count < target) {
      // Each piece added here also moves both accumulators on, as a cycle of Générer would, so
      // catching up brings later creations and releases nearer or pushes them back.
      BumpAccumulators();
      CreateDebris(ChooseSpawn()->WorldPosition());
    } else if (!ReleaseOldest()) {
      return;
    }
  }
}

// ---- seagrass -----------------------------------------------------------------------------

void AnimationOcean::OnFixedStep() {
  if (!complete_) return;
  // One tuft stands for each whole point of fauna. A step adds or removes a single tuft, so a
  // large change spreads over many steps.
  int wanted = static_cast<int>(Fauna());
  int count = static_cast<int>(Herbe.size());
  if (wanted < count) {
    // Herbe holds plain pointers, so a tuft removed anywhere else would leave a dangling one here.
    engine().Remove(*Herbe.front());
    Herbe.erase(Herbe.begin());
    return;
  }
  if (count >= wanted) return;
  Random& random = engine().random();
  int which = random.Range(0, 3);
  int d = random.Range(-20, 20);
  // The cast comes before the division, as whole numbers would give 0 throughout. The offset runs
  // from -0.4 to 0.38 units.
  float x = static_cast<float>(d) / 50;
  Log::Debug("x == " + ShortestFloat(x));
  SceneObject& tuft = engine().Instantiate(*go_Herbe, OffsetInUnits(Spawn_Herbe[which]->WorldPosition(), x, 0.4f));
  Color tint;
  // Green starts at 0.4, above the 0.3 that red and blue can reach, so a tuft is green whatever is
  // drawn.
  tint.r = random.Range(0.0f, 0.3f);
  tint.g = random.Range(0.4f, 1.0f);
  tint.b = random.Range(0.0f, 0.3f);
  if (Sprite* sprite = tuft.Get<Sprite>()) sprite->color = tint;
  Herbe.push_back(&tuft);
}

// ---- creatures ----------------------------------------------------------------------------

Color AnimationOcean::ShoalTint() {
  float fauna = Fauna();
  Random& random = engine().random();
  int choices = 0;
  // More fauna opens more of the palette: 30 allows the first two colours, 55 the first four, 85
  // the whole list.
  if (fauna > 80) choices = static_cast<int>(Couleurs.size());
  else if (fauna > 60) choices = 6;
  else if (fauna > 50) choices = 4;
  else if (fauna > 25) choices = 2;
  // At a fauna of 25 or less the fish are grey, since one random level serves all three channels.
  if (choices == 0) {
    float g = random.Range(0.3f, 0.8f);
    return {g, g, g, 1};
  }
  int index = random.Range(0, choices);
  return index < static_cast<int>(Couleurs.size()) ? Couleurs[index] : Color{};
}

void AnimationOcean::MakeShoal(double age) {
  const Fish* kind = Poisson_1->Get<Fish>();
  const float swum = kind ? static_cast<float>(age) * static_cast<float>(kind->vitesse) : 0;
  const int fish = static_cast<int>(Fauna()) / 10 + 3;
  for (int i = 0; i < fish; ++i) {
    Random& random = engine().random();
    float right = random.Range(-0.2f, 0.8f);
    float up = random.Range(-0.2f, 1.3f);
    SceneObject& one = Create(*Poisson_1, OffsetInUnits(Spawn_Poisson->WorldPosition(), right - swum, up));
    if (Fish* swimmer = one.Get<Fish>()) swimmer->âge = age;
    Color tint = ShoalTint();
    if (SceneObject* body = one.Child("Poisson 1"))
      if (Sprite* sprite = body->Get<Sprite>()) sprite->color = tint;
  }
}

Routine AnimationOcean::CreatFish() {
  for (;;) {
    float fauna = Fauna();
    étoile_Mer_1->SetShown(fauna > 70);
    étoile_Mer_2->SetShown(fauna > 90);
    co_await WaitGame((100 - static_cast<int>(Fauna())) / 12 + 5);
    MakeShoal(0);
  }
}

Routine AnimationOcean::CreatureAboveThreshold(int threshold, SceneObject* templ, SceneObject* point, int divisor,
                                               int pause) {
  for (;;) {
    int fauna = 0;
    do {
      // The test after the wait uses this value, so even with enough fauna a second passes before
      // a creature appears.
      fauna = static_cast<int>(Fauna());
      co_await WaitGame(1);
    } while (fauna < threshold);
    Create(*templ, point->WorldPosition());
    // This pause adds to the one-second check above. A crab at a fauna of 50 waits 50 / 15 + 2 = 5
    // seconds here, so about 6 pass between two crabs.
    co_await WaitGame((100 - static_cast<int>(Fauna())) / divisor + pause);
  }
}

Routine AnimationOcean::CreatCrabe() { return CreatureAboveThreshold(50, Crabe, Spawn_Crabe, 15, 2); }

Routine AnimationOcean::CreatPoisson2() { return CreatureAboveThreshold(60, Poisson2, Spawn_Poisson2, 17, 4); }

Routine AnimationOcean::BackGroundFish() {
  for (;;) {
    // The divisor falls between 41 and 44, so the wait is only 4 to 6 whole seconds: 6 with no
    // fauna, 4 once it is above 59.
    co_await WaitGame((100 - static_cast<int>(Fauna())) / (engine().random().Range(1, 5) + 40) + 4);
    Random& random = engine().random();
    float right = random.Range(-0.2f, 0.8f);
    float up = random.Range(0.5f, 2.3f);
    Create(*go_PoissonBackGround, OffsetInUnits(Spawn_Poisson->WorldPosition(), right, up));
  }
}

Routine AnimationOcean::CreatBernard() {
  for (;;) {
    co_await WaitGame(10);
    float pollution = Pollution();
    SceneObject* crab = nullptr;
    // Above 50 the can is certain and below 8 the shell; from 8 to 50 it is an even draw. Unlike
    // the crabs, this creature needs no minimum fauna.
    if (pollution > 50) crab = BernardHermite_Canette;
    else if (pollution < 8) crab = BernardHermite_Coquille;
    else crab = engine().random().Range(0, 2) == 1 ? BernardHermite_Coquille : BernardHermite_Canette;
    Create(*crab, Spawn_BernardHermite->WorldPosition());
  }
}

// The corals lose their colour as the fauna drops; they are tinted once per scene load.
Routine AnimationOcean::ColorCorail() {
  int a = static_cast<int>(Fauna());
  int b = 100 - a;
  // Multiplying before dividing keeps the precision of whole numbers. With no fauna every channel
  // of the four corals comes to 150, one shared grey; at 40, c is 90 and d is 188, which makes
  // Corail_1 yellowish.
  float c = Channel(b * 150 / 100);
  float d = Channel(a * 95 / 100 + 150);
  Corail_1->color = {d, d, c, 1};
  Corail_2->color = {c, Channel(a * 86 / 100 + 150), Channel(b * 32 / 100 + 118), 1};
  Corail_3->color = {c, Channel(a * 13 / 100 + 150), Channel(150), 1};
  Corail_4->color = {Channel(a * 91 / 100 + 150), Channel(b * 36 / 100 + 114), c, 1};
  // The co_await is what makes this function a coroutine; without it, the body would have to
  // return a Routine itself.
  co_await WaitGame(0.5);
}

}  // namespace bv
