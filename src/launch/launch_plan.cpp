#include "launch/launch_plan.h"

#include "base/text.h"
#include "io/files.h"
#include "io/staging.h"

namespace orvel {
namespace {

constexpr std::string_view LAUNCH_PLAN_NAME = "tauri-launch-plan.log";

std::string describe_classpath(const Arguments& jvm, const GameHost& host) {
  const auto classpath = classpath_argument(jvm);
  if (!classpath) return "Classpath option: not present\n";
  const auto entries = split(*classpath, host.classpath_separator.front());
  auto text = fmt::format("Classpath entries: {}\n", entries.size());
  for (const auto entry : entries) {
    text += fmt::format("{} [{}]\n", entry, is_file(entry) ? "present" : "missing");
  }
  return text;
}

std::string describe_launch(std::string_view java, const LaunchInputs& inputs, const LaunchArguments& arguments) {
  const auto& profile = inputs.documents.loader_profile;
  auto text = fmt::format("Java: {}\n", java);
  text += fmt::format("Loader: {}\n", inputs.loader);
  text += fmt::format("Loader profile: {}\n", text_at(profile, "id").value_or("unknown"));
  text += fmt::format("Loader profile libraries: {}\n", elements(member(profile, "libraries")).size());
  text += fmt::format("Resolved libraries: {}\n", inputs.libraries.size());
  text += fmt::format("Main class: {}\n", arguments.jvm.back());
  text += fmt::format("JVM arguments: {}\n", arguments.jvm.size());
  text += fmt::format("Game arguments: {}\n", arguments.game.size());
  return text + describe_classpath(arguments.jvm, inputs.host);
}

}  // namespace

void write_launch_plan(const Path& log_dir, std::string_view java, const LaunchInputs& inputs,
                       const LaunchArguments& arguments) {
  with_context("Could not save Minecraft launch plan", [&] {
    StagedFile plan(log_dir / LAUNCH_PLAN_NAME);
    plan.write(describe_launch(java, inputs, arguments));
    plan.commit_unflushed();
  });
}

}  // namespace orvel
