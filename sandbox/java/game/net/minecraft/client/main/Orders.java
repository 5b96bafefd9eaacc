package net.minecraft.client.main;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.List;

/**
 * What a test tells the game through a file in its working folder, one order on each line: "log", "print", "error"
 * or "fail" (an error logged with its stack trace) with a text, "add-server" with an address, "exit" with a code, or
 * "quit" as a player does. The file is removed once it has been read, so move it into place whole.
 */
final class Orders {
  private static final Path FILE = Paths.get("sandbox-orders.txt");

  static void carryOut() throws IOException {
    if (!Files.exists(FILE)) return;
    List<String> orders = Files.readAllLines(FILE);
    Files.delete(FILE);
    for (String order : orders) {
      String[] parts = order.split(" ", 2);
      carryOut(parts[0], parts.length > 1 ? parts[1] : "");
    }
  }

  private static void carryOut(String verb, String text) throws IOException {
    switch (verb) {
      case "log":
        Log.info(text);
        break;
      case "print":
        // An escaped line break gives several lines in one write.
        System.out.print(text.replace("\\n", "\n") + "\n");
        break;
      case "error":
        System.err.println(text);
        break;
      case "fail":
        Log.error(text, new IllegalStateException(text));
        break;
      case "add-server":
        ServerList.add(text);
        break;
      case "quit":
        Main.quit();
        break;
      case "exit":
        System.exit(Integer.parseInt(text));
        break;
      default:
        throw new IllegalArgumentException("Unknown order: " + verb);
    }
  }
}
