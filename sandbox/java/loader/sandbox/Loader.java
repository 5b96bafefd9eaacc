package sandbox;

import java.io.File;
import java.time.LocalTime;
import java.util.Arrays;

/** What every stand-in mod loader does: name the jars in the profile's mods folder, then start the game. */
public final class Loader {
  public static void start(String name, String[] arguments) throws ReflectiveOperationException {
    String[] found = new File("mods").list((folder, file) -> file.endsWith(".jar"));
    String[] mods = found == null ? new String[0] : found;
    Arrays.sort(mods);
    System.out.printf("[%tT] [main/INFO]: %s is loading the game%n", LocalTime.now(), name);
    // In the words of a real loader, which crash reports know to read past.
    System.out.printf("[%tT] [main/INFO]: Loading %d mods:%n", LocalTime.now(), mods.length);
    for (String mod : mods) {
      System.out.println("\t- " + mod);
    }
    Class.forName("net.minecraft.client.main.Main").getMethod("main", String[].class).invoke(null, (Object) arguments);
  }
}
