package net.minecraft.client.main;

import java.io.IOException;
import java.util.Arrays;
import java.util.List;

/** Stands in for the game: reports how it was started, then runs until it is stopped or ordered to end. */
public final class Main {
  private static final long POLL_MS = 50;

  private static volatile String server = "";

  public static void main(String[] arguments) throws IOException, InterruptedException {
    List<String> options = Arrays.asList(arguments);
    String player = option(options, "--username");
    server = option(options, options.contains("--server") ? "--server" : "--quickPlayMultiplayer");

    StartReport.write(options);
    Log.info("Setting user: " + player);
    Log.info("Backend library: LWJGL (sandbox)");
    GameWindow.openIfPossible(option(options, "--version"), player);
    Log.info("Sound engine started");
    OrvelClient.announce(server);

    while (true) {
      Orders.carryOut();
      Thread.sleep(POLL_MS);
    }
  }

  static void quit() {
    OrvelClient.summarise(server);
    Log.info("Stopping!");
    System.exit(0);
  }

  private static String option(List<String> options, String name) {
    int index = options.indexOf(name);
    return index >= 0 && index + 1 < options.size() ? options.get(index + 1) : "";
  }
}
