/*
 * Checks the store that keeps what was read from jars, keyed by path and stamp, so that an
 * unchanged jar isn't opened again. It must stay within its bound and forget jars that have left a
 * folder.
 */
#include "mods/listed_jars.h"

#include "mods_fixture.h"

namespace orvel {
namespace {

using ListedJarsTest = ModsTest;

int64_t now_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::string id_of(const ListedMeta& listed) {
  return listed.meta ? listed.meta->id : "";
}

// The stamps are made up, so that the jar's bytes can change under a stamp that stays.
TEST_F(ListedJarsTest, AJarIsOpenedAgainOnlyWhenItsStampChanges) {
  ListedJars kept(10);
  const auto jar = mods_dir / "a.jar";
  const EntryInfo old{.kind = EntryKind::file, .size = 1, .modified_ns = 2, .changed_ns = 3};
  put_file(jar, fabric_jar("first"));
  EXPECT_EQ(id_of(kept.read({{jar, old}}).at(0)), "first");

  put_file(jar, fabric_jar("other"));
  EXPECT_EQ(id_of(kept.read({{jar, old}}).at(0)), "first");
  auto changed = old;
  changed.changed_ns = 4;
  EXPECT_EQ(id_of(kept.read({{jar, changed}}).at(0)), "other");

  put_file(jar, fabric_jar("third"));
  auto fresh = changed;
  // A stamp this recent can't be relied on, as the jar may be written again without the stamp
  // moving. It is read each time and not kept.
  fresh.changed_ns = now_ns();
  EXPECT_EQ(id_of(kept.read({{jar, fresh}}).at(0)), "third");
  put_file(jar, fabric_jar("fourth"));
  EXPECT_EQ(id_of(kept.read({{jar, fresh}}).at(0)), "fourth") << "a jar changed just now was kept";
}

TEST_F(ListedJarsTest, WhatIsKeptIsBoundedAndFollowsTheFolder) {
  const EntryInfo old{.kind = EntryKind::file, .size = 1, .modified_ns = 2, .changed_ns = 3};
  std::vector<std::pair<Path, EntryInfo>> jars;
  for (const auto* name : {"a.jar", "b.jar", "c.jar"}) {
    put_mod(name);
    jars.emplace_back(mods_dir / name, old);
  }
  ListedJars small(2);
  // The bound limits what is kept, not what is returned: all three jars are answered.
  EXPECT_EQ(id_of(small.read(jars).at(2)), "c");
  EXPECT_LE(small.size(), 2);

  ListedJars kept(10);
  kept.read(jars);
  kept.read({{mods_dir.parent_path() / "elsewhere.jar", old}});
  EXPECT_EQ(kept.size(), 4);
  // Of the folder's three jars b.jar stays, and elsewhere.jar is untouched because it lies in
  // another folder, which makes 2.
  kept.keep_only(mods_dir, {jars[1].first.native()});
  EXPECT_EQ(kept.size(), 2) << "only the other jars of the folder are forgotten";
}

}  // namespace
}  // namespace orvel
