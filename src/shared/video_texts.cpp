// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/video_texts.h"

#include "platform/engine.h"
#include "platform/field_types.h"
#include "shared/language_reader.h"

namespace bv {

// Loads the video dictionary through a local LanguageReader and hands the looked-up words to the
// ad service as one AdOverlayTexts. Nothing is kept here between calls, so each one reads the file
// and the preferences again.
void UseVideoTexts(Engine& engine) {
  LanguageReader texts;
  // The same six keys are looked up below; keep both lists in step.
  texts.Références = {"Video_Titre",       "Video_SousTitre",       "Video_Passer",
                      "Video_Echec_Titre", "Video_Echec_SousTitre", "Video_Cache"};
  TextAsset dictionary;
  dictionary.path = "lang/video.xml";
  dictionary.text = engine.ReadDataFile(dictionary.path);
  texts.Reader(engine.prefs(), dictionary);
  AdOverlayTexts overlay;
  overlay.title = texts.Lookup("Video_Titre");
  overlay.subtitle = texts.Lookup("Video_SousTitre");
  overlay.skip = texts.Lookup("Video_Passer");
  overlay.failedTitle = texts.Lookup("Video_Echec_Titre");
  overlay.failedSubtitle = texts.Lookup("Video_Echec_SousTitre");
  overlay.cover = texts.Lookup("Video_Cache");
  engine.ads().SetOverlayTexts(std::move(overlay));
}

}  // namespace bv
