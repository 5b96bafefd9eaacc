package cpw.mods.bootstraplauncher;

import sandbox.Loader;

public final class BootstrapLauncher {
  public static void main(String[] arguments) throws ReflectiveOperationException {
    Loader.start("Forge", arguments);
  }
}
