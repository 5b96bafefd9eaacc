/** What a crash report says between its first trace and its head section. */
const WALKTHROUGH = [
  "",
  "",
  "A detailed walkthrough of the error, its code path and all known details is as follows:",
  "---------------------------------------------------------------------------------------",
  "",
  "-- Head --",
];

/**
 * The end of a game's output when the integrated server of a modded 1.12.2 game stopped on an exception, in the layout
 * of that Forge era: the game's own log lines, then the crash report with its sections and system details as the game
 * prints them, then the line that says where it was saved. Tabs and line breaks are as the game writes them.
 */
const FORGE_1_12_LOG = [
  "[21:12:40] [Server thread/INFO] [FML]: [Server thread] Server side modded connection established",
  "[21:12:40] [Client thread/INFO] [FML]: [Client thread] Client side modded connection established",
  "[21:12:40] [Client thread/INFO] [FML]: Attempting connection with missing mods [minecraft, mcp, FML, forge, mixinbooter, appleskin, armorplus, baubles, jei] at SERVER",
  "[21:12:41] [Server thread/INFO] [minecraft/PlayerList]: Robin[local:E:5c8a0f1e] logged in with entity id 182 at (212.5, 64.0, -87.3)",
  "[21:12:41] [Server thread/INFO] [minecraft/MinecraftServer]: Robin joined the game",
  "[21:14:07] [Server thread/ERROR] [minecraft/MinecraftServer]: Encountered an unexpected exception",
  "net.minecraft.util.ReportedException: Ticking player",
  "\tat net.minecraft.entity.player.EntityPlayerMP.func_71127_g(EntityPlayerMP.java:423) ~[oq.class:?]",
  "\tat net.minecraft.network.NetHandlerPlayServer.func_73660_a(NetHandlerPlayServer.java:185) ~[pa.class:?]",
  "\tat net.minecraftforge.fml.common.network.handshake.NetworkDispatcher$1.func_73660_a(NetworkDispatcher.java:209) ~[NetworkDispatcher$1.class:?]",
  "\tat net.minecraft.network.NetworkManager.func_74428_b(NetworkManager.java:285) ~[gw.class:?]",
  "\tat net.minecraft.network.NetworkSystem.func_151269_c(NetworkSystem.java:180) [pb.class:?]",
  "\tat net.minecraft.server.MinecraftServer.func_71190_q(MinecraftServer.java:790) [MinecraftServer.class:?]",
  "\tat net.minecraft.server.MinecraftServer.func_71217_p(MinecraftServer.java:397) [MinecraftServer.class:?]",
  "\tat net.minecraft.server.integrated.IntegratedServer.func_71217_p(IntegratedServer.java:168) [chd.class:?]",
  "\tat net.minecraft.server.MinecraftServer.run(MinecraftServer.java:526) [MinecraftServer.class:?]",
  "\tat java.lang.Thread.run(Thread.java:748) [?:1.8.0_51]",
  "Caused by: java.lang.NullPointerException",
  "\tat com.sofodev.armorplus.common.registry.items.armors.ArmorPlusArmor.onArmorTick(ArmorPlusArmor.java:141) ~[ArmorPlusArmor.class:?]",
  "\tat net.minecraft.entity.player.InventoryPlayer.func_70429_k(InventoryPlayer.java:354) ~[aec.class:?]",
  "\tat net.minecraft.entity.player.EntityPlayer.func_70636_d(EntityPlayer.java:600) ~[aed.class:?]",
  "\t... 10 more",
  "[21:14:07] [Server thread/ERROR] [minecraft/MinecraftServer]: This crash report has been saved to: C:\\Users\\Robin\\AppData\\Roaming\\.orvel\\instances\\1.12.2-forge\\crash-reports\\crash-2026-12-28_21.14.07-server.txt",
  "[21:14:07] [Server thread/INFO] [minecraft/MinecraftServer]: Stopping server",
  "[21:14:08] [Client thread/INFO] [STDOUT]: [net.minecraft.init.Bootstrap:func_179870_a:553]: ---- Minecraft Crash Report ----",
  "// Don't do that.",
  "",
  "Time: 12/28/26 9:14 PM",
  "Description: Ticking player",
  "",
  "java.lang.NullPointerException: Ticking player",
  "\tat com.sofodev.armorplus.common.registry.items.armors.ArmorPlusArmor.onArmorTick(ArmorPlusArmor.java:141)",
  "\tat net.minecraft.entity.player.InventoryPlayer.func_70429_k(InventoryPlayer.java:354)",
  "\tat net.minecraft.entity.player.EntityPlayer.func_70636_d(EntityPlayer.java:600)",
  "\tat net.minecraft.entity.EntityLivingBase.func_70071_h_(EntityLivingBase.java:2172)",
  "\tat net.minecraft.entity.player.EntityPlayer.func_70071_h_(EntityPlayer.java:233)",
  "\tat net.minecraft.entity.player.EntityPlayerMP.func_71127_g(EntityPlayerMP.java:383)",
  "\tat net.minecraft.network.NetHandlerPlayServer.func_73660_a(NetHandlerPlayServer.java:185)",
  "\tat net.minecraft.server.MinecraftServer.run(MinecraftServer.java:526)",
  "\tat java.lang.Thread.run(Thread.java:748)",
  ...WALKTHROUGH,
  "Thread: Server thread",
  "Stacktrace:",
  "\tat com.sofodev.armorplus.common.registry.items.armors.ArmorPlusArmor.onArmorTick(ArmorPlusArmor.java:141)",
  "\tat net.minecraft.entity.player.InventoryPlayer.func_70429_k(InventoryPlayer.java:354)",
  "\tat net.minecraft.entity.player.EntityPlayer.func_70636_d(EntityPlayer.java:600)",
  "",
  "-- Player being ticked --",
  "Details:",
  "\tEntity Type: null (net.minecraft.entity.player.EntityPlayerMP)",
  "\tEntity ID: 182",
  "\tEntity Name: Robin",
  "\tEntity's Exact location: 212.50, 64.00, -87.30",
  "\tEntity's Block location: World: (212,64,-88), Chunk: (at 4,4,8 in 13,-6; contains blocks 208,0,-96 to 223,255,-81), Region: (0,-1; contains chunks 0,-32 to 31,-1, blocks 0,0,-512 to 511,255,-1)",
  "\tEntity's Momentum: 0.00, -0.08, 0.00",
  "\tEntity's Passengers: []",
  "\tEntity's Vehicle: ~~ERROR~~ NullPointerException: null",
  "Stacktrace:",
  "\tat net.minecraft.entity.player.EntityPlayerMP.func_71127_g(EntityPlayerMP.java:383)",
  "\tat net.minecraft.network.NetHandlerPlayServer.func_73660_a(NetHandlerPlayServer.java:185)",
  "\tat net.minecraft.server.MinecraftServer.run(MinecraftServer.java:526)",
  "\tat java.lang.Thread.run(Thread.java:748)",
  "",
  "-- System Details --",
  "Details:",
  "\tMinecraft Version: 1.12.2",
  "\tOperating System: Windows 10 (amd64) version 10.0",
  "\tJava Version: 1.8.0_51, Oracle Corporation",
  "\tJava VM Version: Java HotSpot(TM) 64-Bit Server VM (mixed mode), Oracle Corporation",
  "\tMemory: 1893706048 bytes (1805 MB) / 3221225472 bytes (3072 MB) up to 4294967296 bytes (4096 MB)",
  "\tJVM Flags: 2 total; -Xmx4096M -Xms256M",
  "\tIntCache: cache: 0, tcache: 0, allocated: 13, tallocated: 95",
  "\tFML: MCP 9.42 Powered by Forge 14.23.5.2859 9 mods loaded, 9 mods active",
  "\tStates: 'U' = Unloaded 'L' = Loaded 'C' = Constructed 'H' = Pre-initialized 'I' = Initialized 'J' = Post-initialized 'A' = Available 'D' = Disabled 'E' = Errored",
  "",
  "\t| State  | ID          | Version      | Source                        | Signature                                |",
  "\t|:------ |:----------- |:------------ |:----------------------------- |:---------------------------------------- |",
  "\t| LCHIJA | minecraft   | 1.12.2       | minecraft.jar                 | None                                     |",
  "\t| LCHIJA | mcp         | 9.42         | minecraft.jar                 | None                                     |",
  "\t| LCHIJA | FML         | 8.0.99.99    | forge-1.12.2-14.23.5.2859.jar | e3c3d50c7c986df74c645c0ac54639741c90a557 |",
  "\t| LCHIJA | forge       | 14.23.5.2859 | forge-1.12.2-14.23.5.2859.jar | e3c3d50c7c986df74c645c0ac54639741c90a557 |",
  "\t| LCHIJA | mixinbooter | 10.6         | minecraft.jar                 | None                                     |",
  "\t| LCHIJA | appleskin   | 1.0.14       | AppleSkin-mc1.12-1.0.14.jar   | None                                     |",
  "\t| LCHIJA | armorplus   | 16.0.3       | ArmorPlus-1.12.2-16.0.3.jar   | None                                     |",
  "\t| LCHIJA | baubles     | 1.5.2        | Baubles-1.12-1.5.2.jar        | None                                     |",
  "\t| LCHIJA | jei         | 4.16.1.301   | jei_1.12.2-4.16.1.301.jar     | None                                     |",
  "",
  "\tLoaded coremods (and transformers): ",
  "MixinBooter (!mixinbooter-10.6.jar)",
  "  ",
  "OptiFine (OptiFine_1.12.2_HD_U_G5.jar)",
  "  optifine.OptiFineForgeTweaker",
  "\tGL info: ~~ERROR~~ RuntimeException: No OpenGL context found in the current thread.",
  "\tProfiler Position: N/A (disabled)",
  "\tPlayer Count: 1 / 8; [EntityPlayerMP['Robin'/182, l='New World', x=212.50, y=64.00, z=-87.30]]",
  "\tType: Integrated Server (map_client.txt)",
  "\tIs Modded: Definitely; Client brand changed to 'fml,forge'",
  "\tOptiFine Version: OptiFine_1.12.2_HD_U_G5",
  "\tOptiFine Build: 20210124-142939",
  "\tRender Distance Chunks: 8",
  "\tMipmaps: 4",
  "\tAnisotropic Filtering: 1",
  "\tAntialiasing: 0",
  "\tMultitexture: false",
  "\tShaders: null",
  "\tOpenGlVersion: 4.6.0 NVIDIA 391.35",
  "\tOpenGlRenderer: GeForce GTX 1060 6GB/PCIe/SSE2",
  "\tOpenGlVendor: NVIDIA Corporation",
  "\tCpuCount: 8",
  "#@!@# Game crashed! Crash report saved to: #@!@# C:\\Users\\Robin\\AppData\\Roaming\\.orvel\\instances\\1.12.2-forge\\crash-reports\\crash-2026-12-28_21.14.08-client.txt",
];

export const SERVER_THREAD_CRASH = FORGE_1_12_LOG.join("\r\n");

/** The same game when its window could not be made, with the same kind of report after it. */
export const NO_WINDOW_CRASH = [
  "[21:02:11] [Client thread/INFO] [minecraft/Minecraft]: LWJGL Version: 2.9.4",
  "[21:02:12] [Client thread/ERROR] [minecraft/Minecraft]: Couldn't set pixel format",
  "org.lwjgl.LWJGLException: Pixel format not accelerated",
  "\tat org.lwjgl.opengl.WindowsPeerInfo.nChoosePixelFormat(Native Method) ~[lwjgl-2.9.4-nightly-20150209.jar:?]",
  "\tat org.lwjgl.opengl.WindowsPeerInfo.choosePixelFormat(WindowsPeerInfo.java:52) ~[lwjgl-2.9.4-nightly-20150209.jar:?]",
  "\tat org.lwjgl.opengl.WindowsDisplay.createWindow(WindowsDisplay.java:253) ~[lwjgl-2.9.4-nightly-20150209.jar:?]",
  "\tat org.lwjgl.opengl.Display.createWindow(Display.java:306) ~[lwjgl-2.9.4-nightly-20150209.jar:?]",
  "\tat org.lwjgl.opengl.Display.create(Display.java:848) ~[lwjgl-2.9.4-nightly-20150209.jar:?]",
  "\tat net.minecraft.client.Minecraft.func_175609_am(Minecraft.java:566) ~[bib.class:?]",
  "[21:02:12] [Client thread/INFO] [STDOUT]: [net.minecraft.init.Bootstrap:func_179870_a:553]: ---- Minecraft Crash Report ----",
  "Description: Initializing game",
  "",
  "-- System Details --",
  "Details:",
  "\tMinecraft Version: 1.12.2",
  "\tLWJGL: 2.9.4",
  "\tOpenGL: ~~ERROR~~ RuntimeException: No OpenGL context found in the current thread.",
  "#@!@# Game crashed! Crash report saved to: #@!@# C:\\Users\\Robin\\AppData\\Roaming\\.orvel\\crash-reports\\crash-client.txt",
].join("\r\n");

const LWJGL_JAR = "lwjgl-2.9.4-nightly-20150209.jar";
const NO_CONTEXT = "java.lang.RuntimeException: No OpenGL context found in the current thread.";
/** Where LWJGL finds that the calling thread has no OpenGL context. */
const NO_CONTEXT_FRAMES = [
  `\tat org.lwjgl.opengl.GLContext.getCapabilities(GLContext.java:124) ~[${LWJGL_JAR}:?]`,
  `\tat org.lwjgl.opengl.GL11.glGetInteger(GL11.java:1387) ~[${LWJGL_JAR}:?]`,
];
const SERVER_LOOP_FRAMES = [
  "\tat net.minecraft.server.MinecraftServer.func_71190_q(MinecraftServer.java:835) ~[MinecraftServer.class:?]",
  "\tat net.minecraft.server.MinecraftServer.func_71217_p(MinecraftServer.java:397) ~[MinecraftServer.class:?]",
  "\tat net.minecraft.server.integrated.IntegratedServer.func_71217_p(IntegratedServer.java:168) ~[chd.class:?]",
  "\tat net.minecraft.server.MinecraftServer.run(MinecraftServer.java:526) [MinecraftServer.class:?]",
  "\tat java.lang.Thread.run(Thread.java:748) [?:1.8.0_51]",
];
/** A mod's machine that asks OpenGL for a value each tick, wherever it is ticked. */
const MACHINE_FRAMES = [
  "\tat com.lumen.gadgets.tile.TileProjector.func_73660_a(TileProjector.java:77) ~[TileProjector.class:?]",
  "\tat net.minecraft.world.World.func_72939_s(World.java:1838) ~[amu.class:?]",
  "\tat net.minecraft.world.WorldServer.func_72939_s(WorldServer.java:613) ~[oo.class:?]",
];
const CLIENT_START_FRAMES = [
  "\tat net.minecraft.client.renderer.OpenGlHelper.func_77474_a(OpenGlHelper.java:249) ~[cii.class:?]",
  "\tat net.minecraft.client.Minecraft.func_71384_a(Minecraft.java:502) ~[bib.class:?]",
  "\tat net.minecraft.client.Minecraft.func_99999_d(Minecraft.java:378) [bib.class:?]",
  "\tat net.minecraft.client.main.Main.main(SourceFile:123) [Main.class:?]",
];

/**
 * The crash report that the game of that era prints as it stops, as above. Its head names the thread that printed it,
 * which is the game's own, also when it was the server's thread that stopped.
 */
function crashReport(description: string, trace: string[]): string[] {
  const frames = trace.map((line) => line.replace(/ ~?\[[^\]]*\]$/, ""));
  return [
    "[21:30:08] [Client thread/INFO] [STDOUT]: [net.minecraft.init.Bootstrap:func_179870_a:553]: ---- Minecraft Crash Report ----",
    "// Oops.",
    "",
    "Time: 12/28/26 9:30 PM",
    `Description: ${description}`,
    "",
    ...frames,
    ...WALKTHROUGH,
    "Thread: Client thread",
    "Stacktrace:",
    ...frames.slice(1, 4),
    "",
    "-- System Details --",
    "Details:",
    "\tMinecraft Version: 1.12.2",
    "\tJava Version: 1.8.0_51, Oracle Corporation",
    "\tFML: MCP 9.42 Powered by Forge 14.23.5.2859 6 mods loaded, 6 mods active",
    "\tGL info: ~~ERROR~~ RuntimeException: No OpenGL context found in the current thread.",
    "#@!@# Game crashed! Crash report saved to: #@!@# C:\\Users\\Robin\\AppData\\Roaming\\.orvel\\instances\\1.12.2-forge\\crash-reports\\crash-2026-12-28_21.30.08-client.txt",
  ];
}

/**
 * The same game when that machine is ticked on the integrated server's thread, which never has an OpenGL context: the
 * server's own log lines print the trace, and the report opens with it. The game had its window all along.
 */
export const GL_ON_SERVER_THREAD_CRASH = [
  "[21:29:51] [Server thread/INFO] [minecraft/MinecraftServer]: Robin joined the game",
  "[21:30:07] [Server thread/ERROR] [minecraft/MinecraftServer]: Encountered an unexpected exception",
  "net.minecraft.util.ReportedException: Ticking block entity",
  ...SERVER_LOOP_FRAMES,
  `Caused by: ${NO_CONTEXT}`,
  ...NO_CONTEXT_FRAMES,
  ...MACHINE_FRAMES,
  "\t... 5 more",
  "[21:30:07] [Server thread/ERROR] [minecraft/MinecraftServer]: This crash report has been saved to: C:\\Users\\Robin\\AppData\\Roaming\\.orvel\\instances\\1.12.2-forge\\crash-reports\\crash-2026-12-28_21.30.07-server.txt",
  "[21:30:07] [Server thread/INFO] [minecraft/MinecraftServer]: Stopping server",
  ...crashReport("Ticking block entity", [NO_CONTEXT, ...NO_CONTEXT_FRAMES, ...MACHINE_FRAMES, ...SERVER_LOOP_FRAMES]),
].join("\r\n");

const CLIENT_NO_CONTEXT_TRACE = [NO_CONTEXT, ...NO_CONTEXT_FRAMES, ...CLIENT_START_FRAMES];

/** The same game when its own thread, the one with the window, has no OpenGL context as it starts. */
export const NO_CONTEXT_CRASH = [
  "[21:30:05] [Client thread/INFO] [minecraft/Minecraft]: LWJGL Version: 2.9.4",
  "[21:30:08] [Client thread/FATAL] [minecraft/Minecraft]: Unreported exception thrown!",
  ...CLIENT_NO_CONTEXT_TRACE,
  ...crashReport("Initializing game", CLIENT_NO_CONTEXT_TRACE),
].join("\r\n");
