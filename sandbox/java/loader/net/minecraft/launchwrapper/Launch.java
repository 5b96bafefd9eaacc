package net.minecraft.launchwrapper;

import sandbox.Loader;

public final class Launch {
  public static void main(String[] arguments) throws ReflectiveOperationException {
    Loader.start("Forge", arguments);
  }
}
