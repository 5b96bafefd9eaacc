package sandbox;

import java.io.IOException;
import java.io.InputStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardCopyOption;
import java.util.Collections;
import java.util.zip.ZipEntry;
import java.util.zip.ZipFile;

/** Stands in for Forge's installer: copies the repository that it carries into the game directory's libraries. */
public final class Installer {
  private static final String REPOSITORY = "maven/";

  public static void main(String[] arguments) throws IOException {
    if (arguments.length != 2 || !arguments[0].equals("--installClient")) fail("Expected --installClient <folder>");
    Path gameDir = Paths.get(arguments[1]);
    if (!Files.exists(gameDir.resolve("launcher_profiles.json"))) fail("There is no launcher profile in " + gameDir);

    try (ZipFile self = new ZipFile(System.getProperty("java.class.path"))) {
      // Installers of the older generation know no such option.
      if (self.getEntry("version.json") == null) fail("installClient is not a recognized option");
      for (ZipEntry entry : Collections.list(self.entries())) {
        if (entry.getName().startsWith(REPOSITORY)) extract(self, entry, gameDir.resolve("libraries"));
      }
    }
    System.out.println("Successfully installed client into launcher.");
  }

  private static void extract(ZipFile self, ZipEntry entry, Path libraries) throws IOException {
    Path target = libraries.resolve(entry.getName().substring(REPOSITORY.length()));
    System.out.println("Extracting " + target);
    Files.createDirectories(target.getParent());
    try (InputStream content = self.getInputStream(entry)) {
      Files.copy(content, target, StandardCopyOption.REPLACE_EXISTING);
    }
  }

  private static void fail(String reason) {
    System.err.println("Error: " + reason);
    System.exit(1);
  }
}
