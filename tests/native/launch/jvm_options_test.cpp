/*
 * Checks how saved settings become JVM options and which options a player may add. settings_of
 * runs JSON through apply_launch_profile, and jvm_option_block turns the outcome into options; the
 * later tests hand text straight to parse_player_jvm_options. That function either returns the
 * words unchanged and in order or fails with a sentence. The accepted and refused lists are best
 * read together, since a sign or a value can decide.
 */
#include "launch/jvm_options.h"

#include "base/text.h"
#include "base/unicode.h"
#include "support/test_app.h"

namespace orvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

LaunchSettings settings_of(std::string_view json) {
  return apply_launch_profile(parse_json(json), "pvp");
}

TEST(LaunchSettings, StayWithinTheirBounds) {
  // Text is no number, so "4096" gives way to the default of 2048. Width and height are moved to
  // the nearest bound, 100 to 640 and 10000 to 4320, and fullscreen overrules borderless.
  const auto settings = settings_of(R"({"memoryMb": "4096", "width": 100, "height": 10000,
                                        "borderless": true, "fullscreen": true})");
  EXPECT_EQ(std::tie(settings.memory_mb, settings.width, settings.height), std::tuple(2048u, 640u, 4320u));
  EXPECT_FALSE(settings.borderless);
}

TEST(LaunchSettings, OnlyTheActiveProfileOfThisVersionCounts) {
  // null picks the entry without an id, hence 5000. `big` is found but capped at 32768. The other
  // three fall back to the general 3000: one belongs to another version, one has a negative size,
  // and one is not in the list.
  const std::map<std::string, uint64_t> memory_by_active{
      {"null", 5000}, {R"("big")", 32768}, {R"("elsewhere")", 3000}, {R"("damaged")", 3000}, {R"("gone")", 3000}};
  for (const auto& [active, memory] : memory_by_active) {
    const auto settings = settings_of(R"({"memoryMb": 3000, "launchProfiles": [
      {"id": "big", "version": "pvp", "memoryMb": 999999},
      {"id": "elsewhere", "version": "other", "memoryMb": 4000},
      {"id": "damaged", "version": "pvp", "memoryMb": -1},
      {"version": "pvp", "memoryMb": 5000}], "activeLaunchProfile": )" +
                                      active + "}");
    EXPECT_EQ(settings.memory_mb, memory) << active;
  }
}

TEST(JvmOptions, OnlyTheClientSavesTheBattery) {
  // Three things must agree: the third argument is true, the loader is orvel, and the setting is
  // not switched off; a missing setting counts as on.
  const auto saves = Contains("-Dorvel.battery=60");
  EXPECT_THAT(jvm_option_block(settings_of("{}"), "orvel", true), saves);
  EXPECT_THAT(jvm_option_block(settings_of("{}"), "orvel", false), Not(saves));
  EXPECT_THAT(jvm_option_block(settings_of("{}"), "fabric", true), Not(saves));
  EXPECT_THAT(jvm_option_block(settings_of(R"({"batterySaver": false})"), "orvel", true), Not(saves));
}

TEST(JvmOptions, ThePlayersComeLast) {
  // 512 is raised to 1024. The player's -Xmx8G has to stand behind -Xmx1024M because the JVM lets
  // the last of repeated options win. A line break and a no-break space separate options as a
  // blank does, and a second = stays part of the value.
  const auto settings = settings_of(R"({"memoryMb": 512, "jvmArgs": " -Xmx8G\n-Da.b=c=d\u00a0-ea "})");
  EXPECT_THAT(jvm_option_block(settings, "vanilla", false),
              ElementsAre("-Xmx1024M", "-Xms512M", "-XX:+UseG1GC", "-Xmx8G", "-Da.b=c=d", "-ea"));
}

// Flag sets that players paste: collector tuning, experimental switches, encodings, loader properties.
TEST(JvmOptions, TakeTheTuningThatPlayersPaste) {
  for (const std::string_view text :
       {"-Xms4G -Xmx4G -Xmn512m -Xss2M -XX:+UseG1GC -XX:+ParallelRefProcEnabled -XX:MaxGCPauseMillis=200 "
        "-XX:+UnlockExperimentalVMOptions -XX:+DisableExplicitGC -XX:+AlwaysPreTouch -XX:G1NewSizePercent=30 "
        "-XX:G1MaxNewSizePercent=40 -XX:G1HeapRegionSize=8M -XX:G1ReservePercent=20 -XX:G1HeapWastePercent=5 "
        "-XX:InitiatingHeapOccupancyPercent=15 -XX:SurvivorRatio=32 -XX:+PerfDisableSharedMem "
        "-XX:MaxTenuringThreshold=1",
        "-XX:+UseZGC -XX:+ZGenerational -XX:ConcGCThreads=2 -XX:SoftMaxHeapSize=3g -XX:MaxRAMPercentage=75.0 "
        "-XX:ReservedCodeCacheSize=400M -XX:+UnlockDiagnosticVMOptions -XX:NmethodSweepActivity=1 "
        "-XX:+UseShenandoahGC -XX:ShenandoahGCMode=iu -XX:-UseAdaptiveSizePolicy -XX:+BytecodeVerificationRemote",
        "-Dfile.encoding=UTF-8 -Duser.language=en -Duser.country=US -Dfml.ignoreInvalidMinecraftCertificates=true "
        "-Dfml.ignorePatchDiscrepancies=true -Djava.net.preferIPv4Stack=true -Dlog4j2.formatMsgNoLookups=true "
        "-Dsun.rmi.dgc.server.gcInterval=2147483646 -Dulmar.debug=1 -Dflag -Dempty="}) {
    const auto words = split_white_space(text);
    EXPECT_EQ(parse_player_jvm_options(text), Arguments(words.begin(), words.end())) << text;
  }
}

// Each either writes or reads a file where it says, loads code from there, or turns a check off.
TEST(JvmOptions, RefuseEveryFormThatNamesAPlaceOrTurnsACheckOff) {
  // The form of an option can decide: -XX:+BytecodeVerificationRemote passes above but fails here
  // with a minus, 8M is a size and 8MB is not, and an unknown property such as x.y is refused for
  // a value like `..`, `~` or file:x.
  const std::map<std::string_view, std::string_view> refused_by_kind{
      {"writes",
       "-XX:ErrorFile=/home/p/.bash_aliases -XX:ErrorFile=hs_err -Xlog:all=info:file=/home/p/.bashrc:none "
       "-Xlog:gc -XX:HeapDumpPath=/tmp/x -XX:ArchiveClassesAtExit=x -XX:LogFile=1 -XX:DumpLoadedClassList=x "
       "-XX:StartFlightRecording=filename=/tmp/x.jfr -XX:AllocateHeapAt=x -XX:JVMCILibDumpJNIConfig=x"},
      {"reads or runs",
       "-XX:SharedArchiveFile=x -XX:AOTLibrary=x -XX:OnError=reboot -XX:AbortVMOnException=a/b "
       "-Dlog4j.configurationFile=x -Djava.io.tmpdir=x -Duser.home=x -Djavax.net.ssl.trustStore=x"},
      {"loads code",
       "-Dorg.lwjgl.libname=/tmp/libx.so -Dorg.lwjgl.glfw.libname=libglfw.so -Dorg.lwjgl.opengl.libname=x "
       "-Dorg.lwjgl.openal.libname=x -Dorg.lwjgl.system.jemalloc.libname=x -Dsun.boot.library.path=x "
       "-Dnet.java.games.input.librarypath=x -Djna.library.path=x -Djava.class.path=x "
       "-Djvmci.class.path.append=x"},
      {"checks off", "-XX:-BytecodeVerificationRemote -XX:-UseSharedSpaces -Xshare:off -Xverify:none"},
      {"names a place", "-Dx=$(touch${IFS}file) -Dx.y=.. -Dx.y=~ -Dx.y=file:x -Dx.y=https://x/../y -Dx.y=ftp://x"},
      {"no size or value", "-Xss -Xmx4Q -XX:+ -XX:MaxGCPauseMillis= -XX:G1HeapRegionSize=8MB"},
  };
  for (const auto& [kind, options] : refused_by_kind) {
    // Options are parsed one at a time, since the first refusal would otherwise hide the rest of
    // the list.
    for (const auto option : split_white_space(options)) {
      EXPECT_FAILS(parse_player_jvm_options(option), fmt::format("That Java argument is not allowed: {}", option))
          << kind;
    }
  }
}

// These 22 options stay below the limit of 40. The web address in a property passes, unlike the
// one with `..` in it above.
constexpr std::string_view AIKARS_FLAGS =
    "-Xms10G -Xmx10G -XX:+UseG1GC -XX:+ParallelRefProcEnabled -XX:MaxGCPauseMillis=200 "
    "-XX:+UnlockExperimentalVMOptions -XX:+DisableExplicitGC -XX:+AlwaysPreTouch -XX:G1NewSizePercent=30 "
    "-XX:G1MaxNewSizePercent=40 -XX:G1HeapRegionSize=8M -XX:G1ReservePercent=20 -XX:G1HeapWastePercent=5 "
    "-XX:G1MixedGCCountTarget=4 -XX:InitiatingHeapOccupancyPercent=15 -XX:G1MixedGCLiveThresholdPercent=90 "
    "-XX:G1RSetUpdatingPauseTimePercent=5 -XX:SurvivorRatio=32 -XX:+PerfDisableSharedMem -XX:MaxTenuringThreshold=1 "
    "-Dusing.aikars.flags=https://mcflags.emc.gs -Daikars.new.flags=true";

// Options as players paste them from guides and forum answers, each taken or refused for what its reader does.
TEST(JvmOptions, JudgePropertiesAndSwitchesByWhatTheyDo) {
  // Names are compared regardless of case, as JDK.Internal shows. A value can decide too:
  // log4j2.formatMsgNoLookups passes as true and fails as false. The slash of a time zone is taken
  // for user.timezone but not for user.language, GMT+08:00 is refused under x.y, and Europe/ with
  // nothing behind the slash is no zone.
  const std::map<std::string_view, std::string_view> refused_by_kind{
      {"naming and remote code",
       "-Dcom.sun.jndi.ldap.object.trustURLCodebase=true -Dcom.sun.jndi.rmi.object.trustURLCodebase=true "
       "-Dcom.sun.jndi.cosnaming.object.trustURLCodebase=true -Djava.rmi.server.useCodebaseOnly=false "
       "-Djava.rmi.server.codebase=http://127.0.0.1 -Djava.naming.factory.initial=x -Djdk.serialFilter=maxdepth=99"},
      {"security and TLS",
       "-Djava.security.properties=x -Djava.security.auth.login.config=x -Djava.security.debug=all "
       "-Djavax.net.debug=all -Djavax.net.ssl.trustStorePassword=changeit -Djdk.tls.client.protocols=TLSv1 "
       "-Dhttps.protocols=TLSv1 -Dsun.security.ssl.allowUnsafeRenegotiation=true "
       "-Dcom.sun.net.ssl.checkRevocation=false -Dminecraft.api.session.host=https://session.example"},
      {"proxies",
       "-Dhttp.proxyHost=proxy.example -Dhttp.proxyPort=8080 -Dhttps.proxyHost=proxy.example -DsocksProxyHost=x "
       "-Dhttp.nonProxyHosts=x -Djava.net.useSystemProxies=true -Djdk.http.auth.tunneling.disabledSchemes="},
      {"internals",
       "-Djdk.internal.httpclient.disableHostnameVerification -Djdk.internal.lambda.dumpProxyClasses=x "
       "-DJDK.Internal.lambda.dumpProxyClasses=x"},
      {"logging configuration",
       "-Dlog4j2.configurationFile.=x -Dlog4j.configurationFile=https://log.example -DLOG4J2_CONFIGURATION_FILE=x "
       "-DLog4jConfigurationFile=x -Dorg.apache.logging.log4j.configurationFile=x -Dlog4j2.formatMsgNoLookups=false "
       "-Dlog4j2.enableJndiLookup=true -DAsyncLoggerConfig.ExceptionHandler=x"},
      {"writes the command line",
       "-XX:+LogVMOutput -XX:+LogCompilation -XX:+PerfDataSaveToFile "
       "-XX:+HeapDumpOnOutOfMemoryError -XX:+HeapDumpBeforeFullGC"},
      {"no time zone",
       "-Duser.timezone=../../etc/x -Duser.timezone=/etc/localtime -Duser.timezone=Europe/ "
       "-Duser.language=en/x -Duser.timezone=GMT+08:00/x -Dx.y=GMT+08:00"},
  };
  for (const auto& [kind, options] : refused_by_kind) {
    for (const auto option : split_white_space(options)) {
      EXPECT_FAILS(parse_player_jvm_options(option), fmt::format("That Java argument is not allowed: {}", option))
          << kind;
    }
  }
  // The element type is spelled out because the string_view constant and the plain literals would
  // not agree on one.
  for (const std::string_view text : std::initializer_list<std::string_view>{
           AIKARS_FLAGS, "-Duser.timezone=Europe/Berlin -Duser.timezone=America/Argentina/Buenos_Aires",
           "-Duser.timezone=Etc/GMT+3 -Duser.timezone=UTC -Duser.timezone=GMT+08:00 -Dlog4j2.formatMsgNoLookups=true",
           "-Dsun.rmi.dgc.client.gcInterval=2147483646 -Djava.net.preferIPv4Stack=true -Dsun.stdout.encoding=UTF-8",
           "-XX:+UnlockDiagnosticVMOptions -XX:-LogVMOutput -XX:+UseStringDeduplication -Djava.awt.headless=true"}) {
    const auto words = split_white_space(text);
    EXPECT_EQ(parse_player_jvm_options(text), Arguments(words.begin(), words.end())) << text;
  }
}

TEST(JvmOptions, RefusesWhatIsNoTuning) {
  for (const std::string option :
       {"-JavaAgent:x.jar", "-XBootClassPath/a:x", "-Dorvel.debug=1", "-cp", "-XX:VMOptionsFile=x", "-XX:Flags=x",
        "-XX:OnError=x", "-XX:OnOutOfMemoryError=x", "-XX:onerror=x", "-Xrunjdwp:server=y", "-XX:JVMCILibPath=x",
        "-XX:AOTLibrary=x", "-Djava.ext.dirs=x", "-Dcom.sun.management.jmxremote.port=9010"}) {
    // -ea is fine by itself, so the failure shows that a good option does not carry a bad one
    // along and that the sentence names only the bad one. Case makes no difference, as -JavaAgent
    // and -XX:onerror show.
    EXPECT_FAILS(parse_player_jvm_options("-ea " + option), "That Java argument is not allowed: " + option);
  }
  // These fail by their form: -xms1G lacks the capital, -D=1 has no name, and quotes are not
  // removed but count as part of the word.
  for (const std::string option : {"-xms1G", "-D=1", "-Da/b", "--add-opens", "@file", R"("-XX:OnError=x")"}) {
    EXPECT_FAILS(parse_player_jvm_options(option), "That does not look like a Java argument: " + option);
  }
  // With -D this makes 201 characters; the next line shows that 200 still pass.
  EXPECT_FAILS(parse_player_jvm_options("-D" + std::string(199, 'a')), "A Java argument is too long.");
  // Forty options of full length pass, over 8,000 characters in all, so it is their number that
  // fails the 41 short ones below.
  EXPECT_EQ(parse_player_jvm_options(join(Arguments(40, "-D" + std::string(198, 'a')), " ")).size(), 40u);
  EXPECT_FAILS(parse_player_jvm_options(join(Arguments(41, "-ea"), " ")), "Too many Java arguments.");
}

}  // namespace
}  // namespace orvel
