#include "launch/launch_documents.h"

#include "io/files.h"
#include "io/names.h"
#include "loaders/profile_files.h"

namespace orvel {
namespace {

Json read_loader_profile(const VersionFiles& version, std::string_view loader) {
  if (loader == VANILLA_LOADER) return nullptr;
  const auto path = loader_profile_path(version, loader);
  if (!is_file(path)) throw Error("The {} profile is not installed for Minecraft {}.", loader, version.id());
  auto document = read_json_file(path, "loader profile");
  if (loader != FORGE_LOADER) return document;
  const auto& profile = member(document, "profile");
  if (profile.is_null()) throw Error("The Forge install record has no version profile.");
  return profile;
}

bool rule_applies(const Json& rule, const GameHost& host) {
  const auto& features = member(rule, "features");
  const auto is_off = [](const Json& flag) { return flag == false; };
  if (features.is_object() && !std::ranges::all_of(features, is_off)) return false;
  const auto& os = member(rule, "os");
  return host.matches(text_at(os, "name"), text_at(os, "arch"));
}

}  // namespace

Json read_json_file(const Path& path, std::string_view label) {
  const auto text = with_context(fmt::format("Could not read {} at {}", label, path), [&] { return read_file(path); });
  return with_context(fmt::format("Could not parse {}", label), [&] { return parse_json(text); });
}

LaunchDocuments read_launch_documents(const VersionFiles& version, std::string_view loader) {
  auto metadata = read_json_file(version.metadata(), "Minecraft version metadata");
  if (text_at(metadata, "id") != version.id()) throw Error("Minecraft metadata does not match the selected version.");
  if (!is_file(version.jar())) throw Error("Install the selected Minecraft version before launching it.");
  return {.metadata = std::move(metadata), .loader_profile = read_loader_profile(version, loader)};
}

bool launch_rules_allow(const Json& rules, const GameHost& host) {
  bool allowed = elements(rules).empty();
  for (const auto& rule : elements(rules)) {
    if (rule_applies(rule, host)) allowed = text_at(rule, "action") == "allow";
  }
  return allowed;
}

const Json& overridden_value(const LaunchDocuments& documents, std::string_view key) {
  return member(documents.loader_profile.contains(key) ? documents.loader_profile : documents.metadata, key);
}

std::string choose_main_class(const LaunchDocuments& documents) {
  auto main_class = as_text(overridden_value(documents, "mainClass")).value_or("");
  if (main_class.empty()) throw Error("Minecraft metadata has no main class.");
  return main_class;
}

LaunchAssets resolve_assets(const Path& game_dir, const Json& metadata) {
  if (!metadata.contains("assetIndex")) throw Error("Minecraft metadata has no asset index.");
  auto id = text_at(member(metadata, "assetIndex"), "id");
  if (!id) id = text_at(metadata, "assets");
  if (!id || !is_child_name(*id)) throw Error("Minecraft metadata has an invalid asset index.");

  const auto assets = game_dir / "assets";
  const auto index = read_json_file(assets / "indexes" / (*id + ".json"), "Minecraft asset index");
  const bool by_name = bool_at(index, "virtual") == true || bool_at(index, "map_to_resources") == true;
  return {.index_id = *id, .root = by_name ? assets / "virtual" / *id : assets};
}

}  // namespace orvel
