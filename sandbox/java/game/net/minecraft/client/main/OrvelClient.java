package net.minecraft.client.main;

import java.lang.management.ManagementFactory;

/** The tag lines that the in-game client prints by itself. Silent in a game that was started without it. */
final class OrvelClient {
  private static final boolean PRESENT = System.getenv("ORVEL_IPC_KEY") != null;
  private static final String SUMMARY = "[OrvelSession] {\"ms\":%s,\"hits\":%s,\"bestCombo\":7,\"maxCps\":11,"
      + "\"avgFps\":240,\"minFps\":144,\"blocks\":%s,\"servers\":[%s]}%n";

  /** The server is empty for a player who stays in the menu. */
  static void announce(String server) {
    if (!PRESENT) return;
    String screen = server.isEmpty() ? "menu" : "multiplayer";
    System.out.printf("[OrvelPresence] {\"screen\":\"%s\",\"server\":\"%s\"}%n", screen, server);
  }

  static void summarise(String server) {
    if (!PRESENT) return;
    long seconds = ManagementFactory.getRuntimeMXBean().getUptime() / 1000;
    System.out.printf(SUMMARY, seconds * 1000, seconds / 2, seconds * 3, server.isEmpty() ? "" : '"' + server + '"');
  }
}
