import {
  AdditiveBlending,
  DoubleSide,
  type Material,
  MeshBasicMaterial,
  MeshStandardMaterial,
  NearestFilter,
  NormalBlending,
  SpriteMaterial,
  SRGBColorSpace,
  Texture,
} from "three";

export type PartMaterial = MeshBasicMaterial | MeshStandardMaterial;

const ALPHA_TEST = 0.08;

export function pixelTexture(image: Texture["image"]): Texture {
  const texture = new Texture(image);
  texture.magFilter = NearestFilter;
  texture.minFilter = NearestFilter;
  texture.generateMipmaps = false;
  texture.flipY = false;
  texture.colorSpace = SRGBColorSpace;
  texture.needsUpdate = true;
  return texture;
}

/**
 * An sRGB texture is decoded when it is sampled, and the viewer's last pass never encodes again.
 * Left alone, a cosmetic would show far darker than it was painted, and than the skin beside it.
 */
function encodingOutput<Kind extends Material>(material: Kind): Kind {
  material.onBeforeCompile = (shader) => {
    shader.fragmentShader = shader.fragmentShader.replace(
      "#include <colorspace_fragment>",
      "gl_FragColor = LinearTosRGB(gl_FragColor);",
    );
  };
  return material;
}

export function partMaterial(map: Texture, unlit: boolean): PartMaterial {
  const shared = { map, transparent: true, alphaTest: ALPHA_TEST, side: DoubleSide, forceSinglePass: true };
  return encodingOutput(
    unlit ? new MeshBasicMaterial(shared) : new MeshStandardMaterial({ ...shared, roughness: 1, metalness: 0 }),
  );
}

export function particleMaterial(map: Texture, glow: boolean): SpriteMaterial {
  const blending = glow ? AdditiveBlending : NormalBlending;
  return encodingOutput(new SpriteMaterial({ map, transparent: true, depthWrite: false, blending }));
}
