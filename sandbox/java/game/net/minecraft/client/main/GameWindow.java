package net.minecraft.client.main;

import java.awt.AWTError;
import java.awt.BorderLayout;
import java.awt.Color;
import java.awt.Font;
import java.awt.GraphicsEnvironment;
import java.awt.event.WindowAdapter;
import java.awt.event.WindowEvent;
import javax.swing.JButton;
import javax.swing.JFrame;
import javax.swing.JLabel;
import javax.swing.SwingUtilities;

/** Something to see, and to close, when the sandbox is used by hand. */
final class GameWindow {
  private static final Color GRASS = new Color(0x3b6b35);

  static void openIfPossible(String version, String player) {
    try {
      if (!GraphicsEnvironment.isHeadless()) SwingUtilities.invokeLater(() -> open(version, player));
    } catch (AWTError | LinkageError unusableDisplay) {
      Log.info("No window: " + unusableDisplay.getMessage());
    }
  }

  private static void open(String version, String player) {
    JLabel greeting = new JLabel("A stand-in for " + version + ", played by " + player, JLabel.CENTER);
    greeting.setFont(new Font(Font.SANS_SERIF, Font.BOLD, 16));
    greeting.setForeground(Color.WHITE);
    JButton quit = new JButton("Quit Game");
    quit.addActionListener(event -> Main.quit());

    JFrame frame = new JFrame("Minecraft " + version);
    frame.getContentPane().setBackground(GRASS);
    frame.add(greeting, BorderLayout.CENTER);
    frame.add(quit, BorderLayout.SOUTH);
    frame.addWindowListener(new WindowAdapter() {
      @Override
      public void windowClosing(WindowEvent event) {
        Main.quit();
      }
    });
    frame.setSize(480, 270);
    frame.setVisible(true);
  }
}
