/*
 * Chooses the tray's wording by language code from constant tables. The lookup compares the code
 * with the table's entries in turn and falls back to English, so a caller gets a full set of texts
 * whatever it passes and has no failure to handle.
 */
#include "shell/tray_texts.h"

#include <array>
#include <utility>

namespace orvel {
namespace {

// Also the answer for "en" and for an empty code, as neither has an entry in the table below.
constexpr TrayTexts ENGLISH{
    .open = "Open Orvel",
    .friends = "Friends",
    .recent_servers = "Play a recent server",
    .quit = "Quit Orvel",
    .hint_title = "Orvel is still running",
    .hint_body = "You’ll get messages and invites here. Right-click the tray icon to quit.",
};

// Worded as the pages' tables word the same things.
constexpr std::array<std::pair<std::string_view, TrayTexts>, 4> TRANSLATED{{
    {"de",
     {.open = "Orvel öffnen",
      .friends = "Freunde",
      .recent_servers = "Zuletzt gespielte Server",
      .quit = "Orvel beenden",
      .hint_title = "Orvel läuft weiter",
      .hint_body = "Nachrichten und Einladungen bekommst du hier. Zum Beenden klick mit rechts auf das Symbol im "
                   "Infobereich."}},
    {"es",
     {.open = "Abrir Orvel",
      .friends = "Amigos",
      .recent_servers = "Servidores recientes",
      .quit = "Salir de Orvel",
      .hint_title = "Orvel sigue abierto",
      .hint_body = "Aquí te llegarán mensajes e invitaciones. Haz clic derecho en el icono de la bandeja para salir."}},
    {"fr",
     {.open = "Ouvrir Orvel",
      .friends = "Amis",
      .recent_servers = "Serveurs récents",
      .quit = "Quitter Orvel",
      .hint_title = "Orvel tourne toujours",
      .hint_body = "Tu recevras tes messages et invitations ici. Fais un clic droit sur l'icône de la zone de "
                   "notification pour quitter."}},
    {"pt",
     {.open = "Abrir o Orvel",
      .friends = "Amigos",
      .recent_servers = "Servidores recentes",
      .quit = "Sair do Orvel",
      .hint_title = "O Orvel continua aberto",
      .hint_body = "Você vai receber mensagens e convites aqui. Clique com o botão direito no ícone da bandeja para "
                   "sair."}},
}};

}  // namespace

// The answer refers to a constant with static storage, so callers may hold on to the reference, as
// the tray's menu code does while it builds the items.
const TrayTexts& tray_texts(std::string_view language) {
  // Bound by reference, since a copy would leave the returned reference dangling. The match is
  // exact: "de" finds the German texts, but "DE" or "de-AT" runs through all four entries and ends
  // at English.
  for (const auto& [code, texts] : TRANSLATED) {
    if (code == language) return texts;
  }
  return ENGLISH;
}

}  // namespace orvel
