package net.fabricmc.loader.impl.launch.knot;

import sandbox.Loader;

public final class KnotClient {
  public static void main(String[] arguments) throws ReflectiveOperationException {
    Loader.start("Fabric", arguments);
  }
}
