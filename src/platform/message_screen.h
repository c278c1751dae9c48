// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

#include "platform/scene_object.h"

namespace bv {

// A text of the platform itself, in French then English. These are shown when no dictionary
// can be: before the store is open, when a scene file is broken, when the disk is full.
struct TwoLanguages {
  const char* french;
  const char* english;
};

// French on the first line, English on the second.
std::string InBothLanguages(TwoLanguages text);

namespace platform_texts {
inline constexpr TwoLanguages kDiskFull{"La partie n’a pas pu être enregistrée\u00a0: le disque est plein.",
                                        "The game could not be saved: the disk is full."};
inline constexpr TwoLanguages kNotSaved{"La partie n’a pas pu être enregistrée.", "The game could not be saved."};
inline constexpr TwoLanguages kSavedAgain{"La partie est de nouveau enregistrée.", "The game is saved again."};
inline constexpr TwoLanguages kContentError{"Un fichier du jeu est abîmé.", "A file of the game is damaged."};
inline constexpr TwoLanguages kStoreNotice{"Le jeu a dû réparer ses réglages et sa partie enregistrés.",
                                           "The game had to repair its saved settings and game."};
inline constexpr TwoLanguages kDataMissing{"Les données du jeu sont absentes ou incomplètes.",
                                           "The game's data is missing or incomplete."};
inline constexpr TwoLanguages kStoreUnusable{"Les réglages et la partie enregistrés ne peuvent pas être ouverts.",
                                             "The saved settings and game cannot be opened."};
inline constexpr TwoLanguages kImportFailed{"Le fichier de réglages à importer n’a pas pu être lu.",
                                            "The preferences file to import could not be read."};
inline constexpr TwoLanguages kPicturesUnreadable{"Des images du jeu sont abîmées et ne s’affichent pas.",
                                                  "Some of the game's pictures are damaged and are not shown."};
inline constexpr TwoLanguages kMusicUnreadable{"La musique du jeu est abîmée et ne joue pas.",
                                               "The game's music is damaged and does not play."};
inline constexpr TwoLanguages kAnotherInstance{"Le jeu est déjà ouvert.", "The game is already running."};
inline constexpr TwoLanguages kQuit{"Quitter", "Quit"};
inline constexpr TwoLanguages kGoOn{"Continuer", "Go on"};
}  // namespace platform_texts

// What the one button of a message screen does.
enum class MessageButton { Quit, GoOn };

// A screen over everything, catching every click: a panel with the text (a headline and, below
// it, the details) and one button, named "Message Screen" with children "Panel/Text" and
// "Panel/Button", whose label says what it does; its handler is the caller's to add.
std::unique_ptr<SceneObject> BuildMessageScreen(const std::string& headline, const std::string& details,
                                                MessageButton button);

// A band along the top of the window, named "Notice", that lets clicks through: red for a
// trouble, green when it is over.
std::unique_ptr<SceneObject> BuildNotice(const std::string& text, bool trouble);

}  // namespace bv
