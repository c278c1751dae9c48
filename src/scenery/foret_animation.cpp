// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenery/foret_animation.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/rounding.h"
#include "scenery/missing_references.h"
#include "scenery/scene_units.h"

namespace bv {

BV_REGISTER_BEHAVIOUR(ForetAnimation, "ForetAnimation")

void ForetAnimation::Describe(ClassBuilder<ForetAnimation>& c) {
  c.Field("DécorSecteut", &ForetAnimation::DécorSecteut)
      .Field("Loading", &ForetAnimation::Loading)
      .Field("HerbeForêt", &ForetAnimation::HerbeForêt)
      .Field("FleurRouge", &ForetAnimation::FleurRouge)
      .Field("FleurViolette", &ForetAnimation::FleurViolette)
      .Field("Spawn_Herbe", &ForetAnimation::Spawn_Herbe)
      .Field("Secteurs", &ForetAnimation::Secteurs)
      .Field("ImagesVuDuCiel", &ForetAnimation::ImagesVuDuCiel)
      .Field("Lapins", &ForetAnimation::Lapins)
      .Field("Lapin_Spawn", &ForetAnimation::Lapin_Spawn)
      .Field("Sanglier", &ForetAnimation::Sanglier)
      .Field("Arbres", &ForetAnimation::Arbres)
      .Field("SpawnArbre", &ForetAnimation::SpawnArbre)
      .Field("Voiture", &ForetAnimation::Voiture)
      .Field("Champs", &ForetAnimation::Champs)
      .Op("NewSecteurClique", &ForetAnimation::NewSecteurClique);
}

namespace {

constexpr int kSectors = 12;
constexpr int kAerialPictures = 21;
constexpr int kSectorWithFlowers = 8;
constexpr int kMostTreesPerSector = 500000;
// How many saved trees one visible thing stands for.
constexpr int kAdultTreesPerTuft = 40000;
constexpr int kTreesPerShownTree = 16666;
constexpr int kTreesPerAerialStep = 5000;
// Beyond this many aerial steps the count is out of the pictures' range and the tile is left alone.
constexpr int kMostAerialSteps = 100;
// The front row: six trees, each a quarter unit higher and drawn behind the one before. Every
// other tree stands, dark, in the back row.
constexpr int kFrontRow = 6;
constexpr float kFrontRowStep = 0.25f;
constexpr float kBackRowHeight = 64.9f;
constexpr int kFrontOrder = 20;
constexpr int kBackOrder = -5;
constexpr Color kBright{1, 1, 1, 1};
constexpr Color kDark{0.1f, 0.1f, 0.1f, 1};
constexpr double kMapSeconds = 2;
constexpr double kRegulateSeconds = 2;
// The flames flicker four times a second; a burnt tile has faded after this much game time
// (about a year of weeks at the normal speed) even where no tree grows back.
constexpr double kFlameSeconds = 0.25;
constexpr double kBurnSeconds = 50;
constexpr Color kAsh{0.17f, 0.11f, 0.07f, 0};
constexpr float kDarkestBurn = 0.75f;

Sprite* PictureOf(SceneObject& object) {
  Sprite* found = nullptr;
  object.ForEachInSubtree([&found](SceneObject& o) {
    if (!found) found = o.Get<Sprite>();
  });
  return found;
}

void Tint(SceneObject& object, Color color) {
  if (Sprite* sprite = PictureOf(object)) sprite->color = color;
}

// Removes every entry still in the scene, skipping those that already removed themselves.
void RemoveAll(Engine& engine, std::vector<ObjectRef>& list) {
  for (const ObjectRef& held : list)
    if (held.Exists()) engine.Remove(*held.Get());
  list.clear();
}

}  // namespace

// ---- scene load and first frame -----------------------------------------------------------

bool ForetAnimation::SceneIsComplete() const {
  MissingReferences check;
  check.Need(DécorSecteut.size() == kSectors && MissingReferences::AllSet(DécorSecteut), "twelve DécorSecteut");
  check.Need(Loading, "Loading");
  check.Need(HerbeForêt, "HerbeForêt");
  check.Need(FleurRouge, "FleurRouge");
  check.Need(FleurViolette, "FleurViolette");
  check.Need(Spawn_Herbe, "Spawn_Herbe");
  check.Need(Secteurs.size() == kSectors && MissingReferences::AllSet(Secteurs), "twelve Secteurs");
  check.Need(ImagesVuDuCiel.size() == kAerialPictures, "21 ImagesVuDuCiel");
  check.Need(!Lapins.empty() && MissingReferences::AllSet(Lapins), "Lapins");
  check.Need(Lapin_Spawn, "Lapin_Spawn");
  check.Need(Sanglier, "Sanglier");
  check.Need(!Arbres.empty() && MissingReferences::AllSet(Arbres), "Arbres");
  check.Need(SpawnArbre, "SpawnArbre");
  check.Need(Voiture, "Voiture");
  check.Need(Champs, "Champs");
  return check.Complete("ForetAnimation", object(), "the forest stays still");
}

void ForetAnimation::OnLoad() {
  stored_ = StoredSectors(&engine().prefs());
  complete_ = SceneIsComplete();
}

void ForetAnimation::OnFirstFrame() {
  if (!complete_) return;
  NewSecteurClique(0);
  StartRoutine(ActualiseTerrains());
  StartRoutine(SpawnLapin());
  StartRoutine(SpawnSanglier());
  StartRoutine(RegulateTrees());
  StartRoutine(CreateCar());
  StartRoutine(Incendies());
}

int ForetAnimation::Count(bool adults, int sector) const {
  return adults ? Game().AdultTrees(sector) : Game().Trees(sector);
}

// The view's trees and grass: a count edited beyond what a sector holds would make thousands of
// objects at once, so it reads as the fullest sector, with a warning.
int ForetAnimation::SectorTrees(bool adults, int sector) {
  int trees = Count(adults, sector);
  if (trees <= kMostTreesPerSector) return trees;
  Warn((adults ? "nombreArbreAdult_" : "nombreArbreSecteur_") + std::to_string(sector) + " holds " + std::to_string(trees) + " trees, more than a sector holds: the view shows " +
       std::to_string(kMostTreesPerSector));
  return kMostTreesPerSector;
}

// A fauna outside 0 to 100 (or not a number) would make animals come every frame or never: it
// reads as the nearest bound (0 for not a number), with a warning.
float ForetAnimation::Fauna() {
  std::string key = "FauneParSecteur_" + std::to_string(SecteurActuel);
  float fauna = Game().SectorFauna(SecteurActuel);
  if (fauna >= 0 && fauna <= 100) return fauna;
  float read = fauna > 100 ? 100.0f : 0.0f;
  Warn(key + " holds " + ShortestFloat(fauna) + ", outside 0 to 100: the view reads " + ShortestFloat(read));
  return read;
}

void ForetAnimation::Warn(const std::string& text) {
  if (warned_.insert(text).second) Log::Warning("ForetAnimation: " + text);
}

SceneObject& ForetAnimation::CreateAt(const SceneObject& templ, float right, float up) {
  return engine().Instantiate(templ, CanvasFrom(object().WorldPosition(), {right, up}));
}

// ---- the sector view ----------------------------------------------------------------------

void ForetAnimation::NewSecteurClique(int Secteur) {
  if (!complete_) return;
  if (Secteur < 0 || Secteur >= kSectors) {
    Log::Error("ForetAnimation: no sector " + std::to_string(Secteur) + " to show");
    return;
  }
  Loading->SetShown(true);
  DécorSecteut[SecteurActuel]->SetShown(false);
  DécorSecteut[Secteur]->SetShown(true);
  nbrArbre = SectorTrees(true, Secteur);
  EmptyInventaire();
  if (nbrArbre >= kAdultTreesPerTuft) {
    int n = nbrArbre / kAdultTreesPerTuft;
    AddGrass(n);
    if (Secteur == kSectorWithFlowers) AddFlowers(n);
  }
  SecteurActuel = Secteur;
  GenerateTrees();
  Loading->SetShown(false);
}

void ForetAnimation::EmptyInventaire() { RemoveAll(engine(), Inventaire); }

void ForetAnimation::AddGrass(int count) {
  Random& random = engine().random();
  Vec2 at = UnitsFrom(object().WorldPosition(), Spawn_Herbe->WorldPosition());
  for (int i = 0; i < count; ++i) {
    SceneObject& tuft = CreateAt(*HerbeForêt, at.x + random.Range(-3.2f, 3.8f), at.y);
    Inventaire.push_back(tuft.Ref());
    tuft.rotation = static_cast<float>(random.Range(-40, 40));
    float s = random.Range(0.1111f, 0.2222f);
    tuft.scale = {s, s};
    float g = random.Range(0.1f, 0.60001f);
    Tint(tuft, {g, g, g, 1});
  }
}

void ForetAnimation::AddFlowers(int count) {
  Random& random = engine().random();
  Vec2 at = UnitsFrom(object().WorldPosition(), Spawn_Herbe->WorldPosition());
  for (int i = 0; i < count; ++i) {
    const SceneObject& kind = random.Range(0, 2) == 1 ? *FleurRouge : *FleurViolette;
    float right = at.x + random.Range(-3.2f, 3.8f);
    float up = at.y - 2 + random.Range(0.0f, 1.1f);
    SceneObject& flower = CreateAt(kind, right, up);
    Inventaire.push_back(flower.Ref());
    flower.rotation = static_cast<float>(random.Range(-20, 20));
    float s = random.Range(0.08f, 0.15f);
    flower.scale = {s, s};
  }
}

void ForetAnimation::GenerateTrees() {
  RemoveAll(engine(), ArbresPlantés);
  int trees = SectorTrees(false, SecteurActuel) / kTreesPerShownTree;
  for (int k = 0; k < trees; ++k) PlantTree(k, k < kFrontRow ? kFrontOrder - 2 * k : kBackOrder);
}

void ForetAnimation::PlantTree(int k, int drawOrder) {
  Random& random = engine().random();
  Vec2 spawn = UnitsFrom(object().WorldPosition(), SpawnArbre->WorldPosition());
  float up = spawn.y + kFrontRowStep * static_cast<float>(k);
  if (k >= kFrontRow || up > kBackRowHeight) up = kBackRowHeight;
  const SceneObject& kind = *Arbres[random.Range(0, static_cast<int>(Arbres.size()))];
  float right = spawn.x + random.Range(-5.0f, 5.1f);
  SceneObject& tree = CreateAt(kind, right, up);
  tree.drawOrder = drawOrder;
  Tint(tree, k < kFrontRow ? kBright : kDark);
  ArbresPlantés.push_back(tree.Ref());
}

// ---- timed routines -----------------------------------------------------------------------

Routine ForetAnimation::ActualiseTerrains() {
  for (;;) {
    for (int i = 0; i < kSectors; ++i) {
      int steps = Count(false, i) / kTreesPerAerialStep;
      if (steps > kMostAerialSteps) continue;
      // The smallest picture k with 5k at least the steps: picture 1 covers steps 1 to 5.
      int k = steps <= 0 ? 0 : (steps + 4) / 5;
      Secteurs[i]->picture = ImagesVuDuCiel[k];
    }
    co_await WaitGame(kMapSeconds);
  }
}

Routine ForetAnimation::SpawnAnimal(float faunaDivisor, float shift, bool boar) {
  for (;;) {
    // The fauna of the sector shown when the wait begins; the animal joins whatever view is
    // shown when it ends.
    co_await WaitGame((100 - Fauna()) / faunaDivisor + 2);
    Random& random = engine().random();
    const SceneObject& kind = boar ? *Sanglier : *Lapins[random.Range(0, static_cast<int>(Lapins.size()))];
    Vec2 at = UnitsFrom(object().WorldPosition(), Lapin_Spawn->WorldPosition());
    SceneObject& animal = CreateAt(kind, at.x + shift, at.y + random.Range(0.1f, 1.1f));
    // Animals that crossed the view and removed themselves leave the list here, so it does not
    // grow for as long as the player stays on one sector.
    std::erase_if(Inventaire, [](const ObjectRef& held) { return !held.Exists(); });
    Inventaire.push_back(animal.Ref());
  }
}

Routine ForetAnimation::SpawnLapin() { return SpawnAnimal(20, 0, false); }

Routine ForetAnimation::SpawnSanglier() { return SpawnAnimal(5, -1, true); }

Routine ForetAnimation::RegulateTrees() {
  for (;;) {
    co_await WaitGame(kRegulateSeconds);
    int target = SectorTrees(false, SecteurActuel) / kTreesPerShownTree;
    int count = static_cast<int>(ArbresPlantés.size());
    // Missing trees all come back at once; a felled sector thins out one tree per pass. A
    // count below zero shows no tree, and there is none left to take away.
    for (int k = count; k < target; ++k) PlantTree(k, kBackOrder);
    if (count <= target || ArbresPlantés.empty()) continue;
    if (ArbresPlantés.back().Exists()) engine().Remove(*ArbresPlantés.back().Get());
    ArbresPlantés.pop_back();
  }
}

Routine ForetAnimation::CreateCar() {
  for (;;) {
    co_await WaitGame(engine().random().Range(0.5f, 2.2f));
    engine().Instantiate(*Voiture, object().WorldPosition(), Champs);
  }
}

// ---- fires on the map ------------------------------------------------------------------------

Routine ForetAnimation::Incendies() {
  for (int beat = 0;; ++beat) {
    const int burning = Game().BurningSector();
    if (burning >= 0 && burning != burning_) treesBefore_ = Count(false, burning);
    if (burning != burning_ && burning_ >= 0) {
      const int after = Count(false, burning_);
      if (treesBefore_ > after)
        brûlures_.push_back({burning_, after, treesBefore_ - after, engine().clock().gameTime()});
    }
    burning_ = burning;
    ShowFire(burning, beat);
    FadeBurns();
    co_await WaitReal(kFlameSeconds);
  }
}

void ForetAnimation::ShowFire(int burning, int beat) {
  for (int i = 0; i < kSectors; ++i) {
    SceneObject* flames = Secteurs[static_cast<std::size_t>(i)]->object().Child("Feu");
    if (!flames) continue;
    flames->SetShown(i == burning);
    const float flicker = beat % 2 == 0 ? 1.0f : 1.12f;
    flames->scale = {flicker, flicker};
  }
}

// A burn fades with whichever comes first: the trees it cost grown back, or the time.
void ForetAnimation::FadeBurns() {
  std::vector<float> darkness(kSectors, 0);
  const double now = engine().clock().gameTime();
  std::erase_if(brûlures_, [&](const Brûlure& b) {
    const float regrown = static_cast<float>(Count(false, b.sector) - b.treesAfter) / static_cast<float>(b.lost);
    const auto aged = static_cast<float>((now - b.since) / kBurnSeconds);
    const float left = std::clamp(1 - std::max(regrown, aged), 0.0f, 1.0f);
    float& dark = darkness[static_cast<std::size_t>(b.sector)];
    dark = std::max(dark, left);
    return left <= 0;
  });
  for (int i = 0; i < kSectors; ++i) {
    SceneObject* ash = Secteurs[static_cast<std::size_t>(i)]->object().Child("Brûlé");
    if (!ash) continue;
    const float dark = darkness[static_cast<std::size_t>(i)];
    ash->SetShown(dark > 0);
    if (Image* image = ash->Get<Image>()) image->color = {kAsh.r, kAsh.g, kAsh.b, kDarkestBurn * dark};
  }
}

}  // namespace bv
